#include "qt/application.h"

#include <QApplication>
#include <QIcon>

#include "core/machine.h"
#include "qt/keys.h"
#include "qt/qt_platform.h"
#include "shell/main_window.h"
#if ZORBANEX_BUILT_IN_ROMS
#include "firmware/built_in_roms.h"
#endif

bool launchApplication() {
    Q_INIT_RESOURCE(zorbanex);  // the resources live in a static library
    QApplication::setWindowIcon(QIcon(":/zorbanex.png"));
#if ZORBANEX_BUILT_IN_ROMS
    loadBuiltInRoms(machine.roms);
#endif
    installQtPlatform();
    guessHostLayout();
    return startUp() == StartUp::running;
}

int runApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("zorbanex");
    // The program ends when its main window has gone through its end
    // (settings saved, tape written back), not when windows happen to close.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!launchApplication()) return 0;
    return application.exec();
}
