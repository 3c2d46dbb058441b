#include "qt/qt_platform.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QClipboard>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>

#include <map>
#include <vector>

#include "assets/menu_template.h"
#include "platform/platform.h"
#include "qt/dialogs.h"
#include "qt/main_window.h"
#include "shell/main_window.h"

namespace {

struct QtPlatform {
    QPointer<MainWindow> window;
    std::map<int, QAction*> commands;
    std::map<int, bool> checks;          // what each command's check mark should show
    std::vector<QAction*> barPositions;  // the bar's pop-ups and commands, left to right
    std::map<int, QTimer*> timers;
    QRect normalGeometry;  // the window's before full screen
};

// Qt's own translations, for the texts of its dialogs (file chooser,
// buttons of the boxes); none for English, Qt's own language.
QTranslator* qtTranslator = nullptr;

QtPlatform qt;

// The length is passed explicitly, so text with a zero byte inside is not cut short.
QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QAction* commandAction(int command) {
    auto found = qt.commands.find(command);
    return found == qt.commands.end() ? nullptr : found->second;
}

bool createMainWindow(void*) {
    // Empties the maps and bar positions too, so no entry of an earlier window stays behind.
    qt = QtPlatform{};
    qt.window = new MainWindow;
    qt.window->show();
    return !qt.window.isNull();
}

QAction* addCommand(QMenuBar* bar, QMenu* menu, int command) {
    // The blank label stands until setMenuItemText gives the real one. With no menu, the action
    // goes straight on the bar.
    QAction* action = menu ? menu->addAction(" ") : bar->addAction(" ");
    qt.commands[command] = action;
    // The action is also the context object, so the connection ends with it.
    QObject::connect(action, &QAction::triggered, action, [action, command] {
        onMainCommand(command);
        // A checkable item toggles itself when chosen; its mark shows
        // only what the program set (the pause may have refused).
        if (action->isCheckable()) action->setChecked(qt.checks[command]);
    });
    return action;
}

// A menu closed by Escape leaves the bar in its keyboard mode, holding
// the keys; once no menu is open any more, the keys are the machine's.
void returnKeysAfterMenu() {
    QTimer::singleShot(0, [] {
        if (qt.window && !QApplication::activePopupWidget()) qt.window->screenWidget->setFocus();
    });
}

bool attachMenu(void*, const MenuTemplate& menu) {
    if (!qt.window) return false;
    QMenuBar* bar = qt.window->menuBar();
    QMenu* popup = nullptr;
    for (int index = 0; index < menu.entryCount; ++index) {
        const MenuEntry& entry = menu.entries[index];
        switch (entry.kind) {
            case MenuEntryKind::popup:
                popup = bar->addMenu(" ");
                qt.barPositions.push_back(popup->menuAction());
                QObject::connect(popup, &QMenu::aboutToHide, popup, returnKeysAfterMenu);
                break;
            case MenuEntryKind::popupEnd: popup = nullptr; break;
            case MenuEntryKind::separator:
                if (popup) popup->addSeparator();
                break;
            case MenuEntryKind::item: addCommand(bar, popup, entry.command); break;
            case MenuEntryKind::barCommand: qt.barPositions.push_back(addCommand(bar, nullptr, entry.command)); break;
        }
    }
    return true;
}

void setMenuItemText(void*, int command, const std::string& text) {
    if (QAction* action = commandAction(command)) action->setText(fromUtf8(text));
}

void setMenuPopupText(void*, int position, const std::string& text) {
    if (position >= 0 && position < int(qt.barPositions.size())) qt.barPositions[position]->setText(fromUtf8(text));
}

void checkMenuItem(void*, int command, bool checked) {
    // Recorded before the action is looked up, because the triggered handler in addCommand
    // restores the mark from here.
    qt.checks[command] = checked;
    if (QAction* action = commandAction(command)) {
        // Items become checkable on their first call here; those never passed in stay plain and
        // skip the restoring step in addCommand.
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

void enableMenuItem(void*, int command, bool enabled) {
    if (QAction* action = commandAction(command)) action->setEnabled(enabled);
}

void showMenuItem(void*, int command, bool shown) {
    if (QAction* action = commandAction(command)) action->setVisible(shown);
}

bool createStatusBar(void*, const std::vector<int>& edges) {
    if (!qt.window) return false;
    QStatusBar* bar = qt.window->statusBar();
    bar->setSizeGripEnabled(false);
    bar->setContentsMargins(0, 0, 0, 0);
    qt.window->statusParts = new StatusParts(bar, edges);
    // Stretch 1 gives the parts the bar's free width, which the last part needs to reach the right
    // border.
    bar->addWidget(qt.window->statusParts, 1);
    return true;
}

void setStatusText(void*, int part, const std::string& text) {
    if (qt.window && qt.window->statusParts) qt.window->statusParts->setPartText(part, fromUtf8(text));
}

void showStatusBar(void*, bool shown) {
    if (qt.window) qt.window->statusBar()->setVisible(shown);
}

void showMenu(void*, bool shown) {
    if (qt.window) qt.window->menuBar()->setVisible(shown);
}

// The window's size is that of its contents (menu, picture, status bar);
// the window manager's frame lies outside it, so the frame counts 0.
PlatformMetrics metrics(void*) {
    PlatformMetrics measured;
    // Without a window the structure goes back with its default values.
    if (!qt.window) return measured;
    if (QScreen* screen = qt.window->screen()) {
        measured.screenWidth = screen->geometry().width();
        measured.screenHeight = screen->geometry().height();
    }
    // The size hints are the heights the bars ask for, so they can be read before the window has
    // been laid out.
    measured.menuHeight = qt.window->menuBar()->sizeHint().height();
    measured.statusBarHeight = qt.window->statusBar()->sizeHint().height();
    return measured;
}

WindowRect windowRect(void*) {
    if (!qt.window) return {};
    QRect area = qt.window->geometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

void setWindowSize(void*, int width, int height) {
    if (!qt.window) return;
    qt.window->resize(width, height);
    qt.window->raise();
    // The dialogs open stay above the window they belong to, and a modal
    // one keeps the keys: without a window manager nobody else sees to it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != qt.window && top->isVisible() && qobject_cast<QDialog*>(top)) top->raise();
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->activateWindow();
    else
        qt.window->activateWindow();
}

void setWindowRect(void*, const WindowRect& rect) {
    if (qt.window) qt.window->setGeometry(rect.x, rect.y, rect.width, rect.height);
}

WindowRect screenArea(void*, const WindowRect& rect) {
    QRect wanted(rect.x, rect.y, rect.width, rect.height);
    QScreen* best = QGuiApplication::primaryScreen();
    int bestShare = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        QRect shared = screen->availableGeometry().intersected(wanted);
        int share = shared.isEmpty() ? 0 : shared.width() * shared.height();
        if (share > bestShare) best = screen, bestShare = share;
    }
    if (!best) return {};
    QRect area = best->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

// A window manager makes a full-screen window cover its screen; without
// one (a bare X server) the window is also given the screen's size here,
// and its own size back after.
void setWindowMode(void*, WindowMode mode) {
    if (!qt.window) return;
    if (mode == WindowMode::fullScreen) {
        qt.normalGeometry = qt.window->geometry();
        qt.window->showFullScreen();
        if (QScreen* screen = qt.window->screen()) qt.window->setGeometry(screen->geometry());
    } else {
        qt.window->showNormal();
        if (qt.normalGeometry.isValid()) qt.window->setGeometry(qt.normalGeometry);
    }
    qt.window->screenWidget->setFocus();
}

void restoreWindow(void*) {
    if (qt.window && (qt.window->isMinimized() || qt.window->isMaximized())) qt.window->showNormal();
}

void postNotification(void*, int number) {
    if (qt.window)
        QMetaObject::invokeMethod(
            qt.window, [number] { onMainNotification(number); }, Qt::QueuedConnection);
}

void closeMainWindow(void*) {
    if (qt.window)
        QMetaObject::invokeMethod(
            qt.window,
            [] {
                if (qt.window) qt.window->close();
            },
            Qt::QueuedConnection);
}

// Ends the running event loops, including the one a message box waits in; exitCode becomes the
// result of the application's exec.
void quit(void*, int exitCode) { QCoreApplication::exit(exitCode); }

void startTimer(void*, int id, int milliseconds) {
    if (!qt.window) return;
    // A reference into the map: a new id creates a null slot, which is filled below. Starting a
    // known id again reuses its timer and restarts it with the new interval.
    QTimer*& timer = qt.timers[id];
    if (!timer) {
        timer = new QTimer(qt.window);
        // Qt's default coarse timers may be off by about 5 percent of the interval; precise ones
        // aim at the millisecond.
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [] { onMainTimer(); });
    }
    timer->start(milliseconds);
}

void stopTimer(void*, int id) {
    auto found = qt.timers.find(id);
    if (found != qt.timers.end() && found->second) found->second->stop();
}

bool createScreen(void*, const uint32_t* pixels, int width, int height) {
    if (!qt.window || !pixels) return false;
    // Wraps the caller's pixels (0x00RRGGBB read as RGB32), no copy.
    QImage picture(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_RGB32);
    // Qt makes a null image of a zero or negative size.
    if (picture.isNull()) return false;
    qt.window->screenWidget->setPicture(picture);
    return true;
}

void repaintScreen(void*) {
    // The picture shares the caller's buffer, so scheduling a repaint is enough to show changed
    // pixels; several requests before the next paint merge into one.
    if (qt.window) qt.window->screenWidget->update();
}

void setScreenFit(void*, ScreenFit fit) {
    if (qt.window) qt.window->screenWidget->setFit(fit);
}

void releaseScreen(void*) {
    // A null picture lets go of the caller's buffer and makes the widget paint black.
    if (qt.window) qt.window->screenWidget->setPicture(QImage());
}

// Boxes have no owner and block only their caller: the main window keeps
// its keys and menu while one is open, and the timer keeps ticking.
int messageBox(void*, const BoxRequest& request) {
    QMessageBox::Icon icon = request.icon == BoxIcon::warning ? QMessageBox::Warning
                             : request.icon == BoxIcon::error ? QMessageBox::Critical
                                                              : QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = request.buttons == BoxButtons::okCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                           : request.buttons == BoxButtons::yesNo  ? QMessageBox::Yes | QMessageBox::No
                                                                                   : QMessageBox::Ok;
    // While a modal dialog is up, Qt would block a box of no window (where
    // the desktop leaves such a box usable): the box then belongs to the
    // dialog, above it and answerable.
    KeysBackAfterModal keysBack;
    QMessageBox box(icon, fromUtf8(request.caption), fromUtf8(request.text), buttons,
                    QApplication::activeModalWidget());
    box.setObjectName("zorbanexMessageBox");
    box.setWindowModality(Qt::NonModal);
    if (request.topmost) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    // The box takes the keys, as a window manager would give them to it:
    // its question is answered with Return, Escape or its letters.
    box.activateWindow();
    loop.exec();
    QAbstractButton* clicked = box.clickedButton();
    bool confirmed = clicked && (clicked == box.button(QMessageBox::Ok) || clicked == box.button(QMessageBox::Yes));
    box.hide();  // the program may be ending under it
    return confirmed ? boxOk : boxCancel;
}

bool readClipboard(void*, std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    text = clipboard->text().toStdString();
    return true;
}

bool writeClipboard(void*, const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(fromUtf8(text));
    return true;
}

// Qt's filter strings are "Description (*.k7)"; ours carry the pattern
// in the description already.
QStringList nameFilters(const FileDialogRequest& request) {
    QStringList filters;
    for (const FileFilterPair& pair : request.filters) {
        QString description = fromUtf8(pair.description);
        QString pattern = fromUtf8(pair.pattern);
        // A description "Tapes" with pattern "*.k7" becomes "Tapes (*.k7)"; one that already
        // contains "*.k7" stays as it is, so the pattern is not shown twice.
        filters << (description.contains(pattern) ? description : description + " (" + pattern + ")");
    }
    return filters;
}

// Qt's file model writes sizes and dates in the system's locale; the
// chooser shows them in the language of the settings (QLocale's default).
class FileColumnsInLanguage : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        QModelIndex source = mapToSource(index);
        if (index.column() == 3) return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
    }
};

// The shell asks its own questions about the name (create it, replace
// it), so Qt's are turned off.
bool chooseFile(void*, const FileDialogRequest& request, std::string& path) {
    KeysBackAfterModal keysBack;
    QFileDialog dialog;
    dialog.setObjectName("zorbanexFileDialog");
    dialog.setProxyModel(new FileColumnsInLanguage(&dialog));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.title.empty()) dialog.setWindowTitle(fromUtf8(request.title));
    dialog.setNameFilters(nameFilters(request));
    dialog.setDefaultSuffix(fromUtf8(request.defaultExtension));
    if (!request.initialFolder.empty()) dialog.setDirectory(fromUtf8(request.initialFolder));
    if (!request.initialName.empty()) dialog.selectFile(fromUtf8(request.initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = dialog.selectedFiles().first().toStdString();
    return true;
}

// The locale too: the file chooser's sizes ("75 octets"), dates and file
// types follow it (FileColumnsInLanguage).
void setLanguage(void*, int language) {
    QLocale::setDefault(language == 0 ? QLocale(QLocale::French, QLocale::France)
                                      : QLocale(QLocale::English, QLocale::UnitedStates));
    if (qtTranslator) {
        QCoreApplication::removeTranslator(qtTranslator);
        delete qtTranslator;
        qtTranslator = nullptr;
    }
    if (language != 0) return;
    auto* translator = new QTranslator;
    if (translator->load(QLocale(QLocale::French), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        qtTranslator = translator;
    else
        delete translator;
}

}  // namespace

void installQtPlatform() {
    platform = Platform{};
    Platform& p = platform;
    p.context = &qt;
    p.createMainWindow = createMainWindow;
    p.setWindowTitle = [](void*, const std::string& title) {
        if (qt.window) qt.window->setWindowTitle(fromUtf8(title));
    };
    p.attachMenu = attachMenu;
    p.showMenu = showMenu;
    p.setMenuItemText = setMenuItemText;
    p.setMenuPopupText = setMenuPopupText;
    p.checkMenuItem = checkMenuItem;
    p.enableMenuItem = enableMenuItem;
    p.showMenuItem = showMenuItem;
    p.createStatusBar = createStatusBar;
    p.setStatusText = setStatusText;
    p.showStatusBar = showStatusBar;
    p.metrics = metrics;
    p.windowRect = windowRect;
    p.setWindowSize = setWindowSize;
    p.setWindowRect = setWindowRect;
    p.screenArea = screenArea;
    p.setWindowMode = setWindowMode;
    p.restoreWindow = restoreWindow;
    p.postNotification = postNotification;
    p.closeMainWindow = closeMainWindow;
    p.quit = quit;
    p.startTimer = startTimer;
    p.stopTimer = stopTimer;
    p.createScreen = createScreen;
    p.repaintScreen = repaintScreen;
    p.setScreenFit = setScreenFit;
    p.releaseScreen = releaseScreen;
    p.messageBox = messageBox;
    p.readClipboard = readClipboard;
    p.writeClipboard = writeClipboard;
    p.chooseFile = chooseFile;
    p.setLanguage = setLanguage;
    fillDialogOperations(p);
}

// Null before createMainWindow and again once the window is deleted, so callers must check it and
// not keep the pointer.
MainWindow* qtMainWindow() { return qt.window; }

KeysBackAfterModal::KeysBackAfterModal() : before(QApplication::activeWindow()) {}

KeysBackAfterModal::~KeysBackAfterModal() {
    if (!before || !before->isVisible()) return;
    before->activateWindow();
    if (before == qt.window) qt.window->screenWidget->setFocus();
}
