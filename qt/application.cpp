#include "qt/application.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <string>
#include <vector>

#include "core/machine.h"
#include "qt/keys.h"
#include "qt/qt_platform.h"
#include "shell/main_window.h"
#include "shell/open_files.h"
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

namespace {

std::vector<std::string> argumentsAfterTheProgram(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index) arguments.emplace_back(argv[index]);
    return arguments;
}

}  // namespace

// `zorbanex --help` answers without a display; Qt's own options (-platform
// and the like) are Qt's, taken out of the arguments before ours are read.
int runApplication(int argc, char** argv) {
    if (parseCommandLine(argumentsAfterTheProgram(argc, argv)).help) {
        std::fputs(commandLineHelp().c_str(), stdout);
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("zorbanex");
    CommandLine line = parseCommandLine(argumentsAfterTheProgram(argc, argv));
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s\n\n%s", line.error.c_str(), commandLineHelp().c_str());
        return 2;
    }
    // The program ends when its main window has gone through its end
    // (settings saved, tape written back), not when windows happen to close.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!launchApplication()) return 0;
    openFiles(line.files);
    return application.exec();
}
