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

// The options QApplication takes for itself, with one dash or two.
bool isQtOption(const std::string& argument) {
    static const char* const names[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "reverse", "session", "style", "stylesheet", "widgetcount", "qmljsdebugger",
        "display", "geometry", "title", "name", "visual", "ncols", "cmap", "nograb", "dograb", "sync",
        "fontengine", "dialogs", "testability"};
    std::string name = argument.substr(argument.rfind("--", 0) == 0 ? 2 : 1);
    name = name.substr(0, name.find('='));
    for (const char* known : names)
        if (name == known) return true;
    return false;
}

// Our options read before Qt's are: Qt's own left out.
CommandLine commandLineBeforeQt(const std::vector<std::string>& arguments) {
    std::vector<std::string> ours;
    for (const std::string& argument : arguments) {
        if (argument == "--") break;  // files from here on
        if (!(argument.size() > 1 && argument[0] == '-' && isQtOption(argument))) ours.push_back(argument);
    }
    return parseCommandLine(ours);
}

int usageError(const CommandLine& line) {
    std::fprintf(stderr, "%s\n\n%s", line.error.c_str(), commandLineHelp().c_str());
    return 2;
}

}  // namespace

// `zorbanex --help` and an unknown option answer before the application
// is made, so without a display too; Qt's own options (-platform and the
// like) are Qt's, taken out of the arguments before the files are read.
int runApplication(int argc, char** argv) {
    CommandLine early = commandLineBeforeQt(argumentsAfterTheProgram(argc, argv));
    if (early.help) {
        std::fputs(commandLineHelp().c_str(), stdout);
        return 0;
    }
    if (!early.error.empty()) return usageError(early);
    QApplication application(argc, argv);
    QApplication::setApplicationName("zorbanex");
    CommandLine line = parseCommandLine(argumentsAfterTheProgram(argc, argv));
    if (!line.error.empty()) return usageError(line);
    // The program ends when its main window has gone through its end
    // (settings saved, tape written back), not when windows happen to close.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!launchApplication()) return 0;
    openFiles(line.files);
    return application.exec();
}
