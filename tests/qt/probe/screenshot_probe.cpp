// Starts the real program, waits for the firmware to show its banner and
// saves what the X server shows of the main window (its frame included,
// when a window manager draws one) as a PNG:
//   zorbanex-screenshot-probe <picture.png> [seconds]
// scripts/screenshot.sh runs it under Xvfb. Run it in a scratch folder:
// it saves its settings there.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "qt/application.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s picture.png [seconds]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QString picture = QString::fromLocal8Bit(argv[1]);
    double seconds = argc > 2 ? std::atof(argv[2]) : 3.0;
    if (!launchApplication()) return 1;
    int result = 1;
    QTimer::singleShot(int(seconds * 1000), [&] {
        MainWindow* window = qtMainWindow();
        if (window) {
            QRect frame = window->frameGeometry();
            QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
            result = shot.save(picture, "PNG") ? 0 : 1;
            std::printf("%s: %dx%d\n", argv[1], shot.width(), shot.height());
            window->close();
        }
    });
    int code = application.exec();
    return code ? code : result;
}
