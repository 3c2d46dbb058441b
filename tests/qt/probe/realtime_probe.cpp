// Runs the real program for a while and compares emulated time with the
// wall clock: the clock's running total of cycles, read by a watcher every
// millisecond, is emulated time. Emulated and wall time are both taken
// between the first and the last change of the total seen, so the start-up
// and the counting step do not blur the figure. Prints "emulated <s> wall <s> ratio <r>"; scripts/realtime-check.sh
// judges the ratio. Run it in a scratch folder: it saves its settings there.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "core/machine.h"
#include "qt/application.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"

namespace {

QElapsedTimer wall;
qint64 firstTick = 0, lastTick = 0;
int64_t firstCycles = -1, lastCycles = 0;

void watchTheClock() {
    int64_t total = machine.clock.totalCycles;
    if (total == lastCycles) return;
    lastTick = wall.nsecsElapsed();
    lastCycles = total;
    if (firstCycles < 0) {
        firstTick = lastTick;
        firstCycles = total;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (!launchApplication()) return 1;
    lastCycles = machine.clock.totalCycles;
    wall.start();
    QTimer watcher;
    watcher.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watcher, &QTimer::timeout, watchTheClock);
    watcher.start(1);
    QTimer::singleShot(int(seconds * 1000), [] {
        double elapsed = double(lastTick - firstTick) / 1e9;
        double emulated = double(lastCycles - firstCycles) / (machine.config.speedKHz * 1000.0);
        std::printf("speed %d kHz emulated %.3f s wall %.3f s ratio %.4f\n", machine.config.speedKHz, emulated, elapsed,
                    emulated / elapsed);
        std::fflush(stdout);
        if (MainWindow* window = qtMainWindow()) window->close();
    });
    return application.exec();
}
