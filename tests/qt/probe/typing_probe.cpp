// Starts the real program and, once the file "typed" appears in the
// current folder (the typist's sign that it has finished), lets the
// machine run half a second more, then writes the machine's screen as
// text and what the X server shows of the main window as a PNG:
//   zorbanex-typing-probe <screen.txt> <picture.png>
// tests/qt/typing_test.sh runs it under Xvfb while xdotool types into the
// window. Gives up after a minute. Run it in a scratch folder: it saves its
// settings there.
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

#include "devices/screen_text.h"
#include "qt/application.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"

namespace {

bool saveScreen(const char* textPath, const QString& picture) {
    std::ofstream text(textPath);
    for (std::string line : screenTextUtf8()) {
        line.erase(line.find_last_not_of(' ') + 1);
        text << line << "\n";
    }
    MainWindow* window = qtMainWindow();
    if (!window) return false;
    QRect frame = window->frameGeometry();
    QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    return bool(text) && shot.save(picture, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s screen.txt picture.png\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!launchApplication()) return 1;
    int result = 1;
    QTimer watcher;
    int waited = 0;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        waited += 100;
        if (!QFile::exists("typed") && waited < 60000) return;
        watcher.stop();
        QTimer::singleShot(500, [&] {
            result = saveScreen(argv[1], QString::fromLocal8Bit(argv[2])) ? 0 : 1;
            if (MainWindow* window = qtMainWindow()) window->close();
        });
    });
    watcher.start(100);
    int code = application.exec();
    return code ? code : result;
}
