// The real program on Qt's offscreen platform, started afresh for each
// test in a scratch folder of its own.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "files/settings_file.h"
#include "files/settings_writer.h"
#include "files/temp_folder.h"
#include "core/machine.h"
#include "devices/devices.h"
#include "qt/application.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "shell/host_keys.h"
#include "shell/main_window.h"

class QtAppTest : public testing::Test {
protected:
    WorkingTempFolder scratch;
    const std::filesystem::path& folder = scratch.path;
    MainWindow* window = nullptr;

    void SetUp() override {
        resetMachine();
        resetDevices();
        resetShell();
    }

    void TearDown() override {
        finish();
        resetDevices();
        resetMachine();
    }

    void writeSettings(int language) { writeSettingsFile(folder / "zorbanex.ini", language); }

    // The end of the program inside its event loop, as a user's close: the
    // window's end quits the loop. (Run outside a loop, a quit would leave
    // Qt refusing every later nested loop.)
    static void finish() {
        QTimer::singleShot(0, [] {
            if (qtMainWindow())
                qtMainWindow()->close();
            else
                QCoreApplication::exit(0);
        });
        QCoreApplication::exec();
        settle();
    }

    // A start without a valid settings file is greeted by the About box;
    // `greeted` says whether it came, and it is closed as a user would.
    bool greeted = false;

    void start() {
        greeted = false;
        QTimer greeting;
        greeting.setInterval(10);
        QObject::connect(&greeting, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->objectName() == "zorbanexabout" && widget->isVisible())
                    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
                        if (button->text() == "&OK") {
                            greeted = true;
                            button->click();
                            return;
                        }
        });
        greeting.start();
        bool launched = launchApplication();
        greeting.stop();
        ASSERT_TRUE(launched);
        window = qtMainWindow();
        ASSERT_NE(window, nullptr);
        settle();
    }

    // Lets posted events, repaints and deferred deletions happen.
    static void settle(int milliseconds = 20) {
        QTest::qWait(milliseconds);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A key as the X server reports it: XKB key code and keysym.
    void key(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode, quint32 keysym,
             const QString& text = QString()) {
        QKeyEvent event(type, qtKey, modifiers, scanCode, keysym, 0, text);
        QApplication::sendEvent(window->screenWidget, &event);
    }

    static QMessageBox* openBox() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
        return nullptr;
    }
};
