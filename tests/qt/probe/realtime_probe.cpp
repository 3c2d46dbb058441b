// Runs the real program for a while and compares emulated time with the
// wall clock: the run loop refreshes the status bar once every 51200
// emulated cycles, so counting those refreshes counts emulated time.
// Emulated and wall time are both taken between the first and the last
// refresh counted, so the start-up and the counting step do not blur the
// figure. Prints "emulated <s> wall <s> ratio <r>"; scripts/realtime-check.sh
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

long periodicTicks = 0;
QElapsedTimer wall;
qint64 firstTick = 0;
qint64 lastTick = 0;
void (*shellRefresh)() = nullptr;

void countedRefresh() {
    lastTick = wall.nsecsElapsed();
    if (periodicTicks++ == 0) firstTick = lastTick;
    if (shellRefresh) shellRefresh();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (!launchApplication()) return 1;
    shellRefresh = machine.hooks.refreshStatusBar;
    machine.hooks.refreshStatusBar = countedRefresh;
    wall.start();
    QTimer::singleShot(int(seconds * 1000), [] {
        double elapsed = double(lastTick - firstTick) / 1e9;
        double emulated = double(periodicTicks - 1) * 51200.0 / (machine.config.speedKHz * 1000.0);
        std::printf("speed %d kHz emulated %.3f s wall %.3f s ratio %.4f\n", machine.config.speedKHz, emulated, elapsed,
                    emulated / elapsed);
        std::fflush(stdout);
        if (MainWindow* window = qtMainWindow()) window->close();
    });
    return application.exec();
}
