// Helpers of the UI tests: menu items by text, dialogs and boxes on the
// screen, a helper that acts inside nested loops, the machine's screen.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>

#include "devices/screen_text.h"
#include "qt/main_window.h"

// By its text, Alt letters ("&") left out on both sides.
inline QAction* menuAction(MainWindow* window, const QString& text) {
    QString wanted = QString(text).remove('&');
    for (QAction* top : window->menuBar()->actions()) {
        if (top->text().remove('&') == wanted) return top;
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->text().remove('&') == wanted) return item;
    }
    return nullptr;
}

inline QDialog* visibleDialog(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget);
            dialog && dialog->objectName() == name && dialog->isVisible())
            return dialog;
    return nullptr;
}

inline int countDialogs(const char* name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name && widget->isVisible();
    return count;
}

// A dialog's control by its number.
template <class Widget>
Widget* controlOf(QDialog* dialog, int number) {
    for (Widget* widget : dialog->findChildren<Widget*>())
        if (widget->property("control").toInt() == number) return widget;
    return nullptr;
}

// Runs `act` every 20 ms while the test waits in a nested loop (a modal
// dialog, a box, a file dialog), until it returns true. It never runs
// inside itself, though `act` may open nested loops of its own.
class Helper {
public:
    explicit Helper(std::function<bool()> act) : act(std::move(act)) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            finished = this->act();
            if (!finished) timer.start();
        });
        timer.start(20);
    }
    bool done() const { return finished; }

private:
    std::function<bool()> act;
    QTimer timer;
    bool finished = false;
};

inline QMessageBox* visibleBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
    return nullptr;
}

// The file dialog on the screen, if any, answered with `path` typed into
// its name box, as a user does (the box has the focus); null when none is.
inline QFileDialog* answerFileDialog(const std::string& path) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* files = qobject_cast<QFileDialog*>(widget); files && files->isVisible()) {
            files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
            QMetaObject::invokeMethod(files, "accept");
            return files;
        }
    return nullptr;
}

inline bool screenShows(const std::string& text) {
    for (const std::string& line : screenTextUtf8())
        if (line.find(text) != std::string::npos) return true;
    return false;
}
