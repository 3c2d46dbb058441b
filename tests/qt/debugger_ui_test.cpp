// The debugger window in the real program: opened by F9 over the running
// machine, a run to a break on the firmware's key wait, single steps, a
// double-click copy to the system clipboard, and the machine running on
// after the close.
//
// With ZORBANEX_DEBUGGER_PICTURES set to a folder, the picture test saves
// the window there in both languages (debugger-en.png, debugger-fr.png);
// run it under Xvfb with QT_QPA_PLATFORM=xcb for the real fonts and frame.
#include <QClipboard>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "assets/debugger_template.h"
#include "assets/messages.h"
#include "debugger/debugger_window.h"
#include "firmware/firmware_entries.h"
#include "qt_fixture.h"
#include "shell/texts.h"

namespace {

QDialog* debuggerDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget);
            dialog && dialog->objectName() == "zorbanexdebug" && dialog->isVisible())
            return dialog;
    return nullptr;
}

template <class Widget>
Widget* child(QDialog* dialog, const QString& text) {
    for (Widget* widget : dialog->findChildren<Widget*>())
        if (widget->text() == text) return widget;
    return nullptr;
}

QListWidget* pcList(QDialog* dialog) {
    for (QListWidget* list : dialog->findChildren<QListWidget*>())
        if (list->count() == 20) return list;
    return nullptr;
}

std::string boxText(int control) { return platform.controlText(platform.context, shell.debuggerWindow, control); }

class DebuggerUiTest : public QtAppTest {
protected:
    QDialog* dialog = nullptr;

    // The program started, its firmware at the prompt, then F9.
    void openOverTheRunningMachine(int language) {
        writeSettings(language);
        start();
        ASSERT_TRUE(QTest::qWaitFor([] { return machine.cpu.PC == firmwareKeyWait || machine.cpu.PC == firmwareKeyWaitBranch; }, 5000))
            << "the firmware waits for a key";
        ASSERT_FALSE(shell.paused);
        key(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier, 75, 0xFFC6);
        settle();
        dialog = debuggerDialog();
        ASSERT_NE(dialog, nullptr);
    }

    // Exec in mode Normal with an execution break at `address`.
    void runToBreak(const char* address) {
        platform.setControlText(platform.context, shell.debuggerWindow, debugBreakAddress, address);
        child<QCheckBox>(dialog, "Exec")->setChecked(true);
        dialog->findChildren<QRadioButton*>().at(0)->click();  // Normal
        // The machine may already wait at the address when the window
        // opens: the run has stopped once it has run and shows the address.
        const RunClock before = machine.clock;
        child<QPushButton>(dialog, messageText(159))->click();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return machine.clock.sliceCycles != before.sliceCycles &&
                       pcList(dialog)->item(0)->text().startsWith(address);
            },
            3000));
    }
};

}  // namespace

TEST_F(DebuggerUiTest, BreakOnTheKeyWaitStepsCopiesAndLetsTheMachineRunOnAfterClosing) {
    openOverTheRunningMachine(1);
    EXPECT_NE(shell.debuggerWindow, 0);
    EXPECT_TRUE(shell.paused);
    EXPECT_EQ(dialog->windowTitle(), " ZORBANEX - Debugger");

    runToBreak("C9CD");
    EXPECT_EQ(machine.cpu.PC, firmwareKeyWait);
    EXPECT_EQ(boxText(debugPC), "c9cd");
    RunClock clock = machine.clock;
    settle(300);
    EXPECT_EQ(machine.clock.sliceCycles, clock.sliceCycles) << "stopped: nothing runs the machine";

    // Next step: TST goes on to the next line, BPL back to its target.
    QListWidget* list = pcList(dialog);
    EXPECT_TRUE(list->item(0)->text().startsWith("C9CD 7D8007    TST   $8007"));
    dialog->findChildren<QRadioButton*>().at(1)->click();
    QPushButton* exec = child<QPushButton>(dialog, "Exec");
    QString next = list->item(1)->text().left(4);
    exec->click();
    EXPECT_EQ(QString::fromStdString(boxText(debugPC)).toUpper(), next);
    EXPECT_TRUE(list->item(0)->text().contains("BPL   $C9CD"));
    exec->click();
    EXPECT_EQ(machine.cpu.PC, firmwareKeyWait);

    // A key pressed meanwhile waits in the latch; the steps leave the loop with it.
    hostKeyboard = HostKeyboard{HostLayout::frenchAzerty, true};
    key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 24, 'a', "a");
    // BPL, BRA to the read, LDAA $8006, BRA to the take, CLR $8007.
    for (int pc : {int(firmwareKeyWaitBranch), firmwareKeyWaitBranch + 2, int(firmwareKeyRead), firmwareKeyRead + 3,
                   int(firmwareKeyTaken)}) {
        exec->click();
        EXPECT_EQ(machine.cpu.PC, pc);
    }
    EXPECT_EQ(machine.cpu.A, 'A');
    EXPECT_EQ(boxText(debugA), "41");

    // Shift-click and a double-click on the third line: the first three
    // lines, once the box is confirmed. (A double-click needs its press.)
    QGuiApplication::clipboard()->setText("before");
    list->setCurrentRow(0);
    QRect third = list->visualItemRect(list->item(2));
    QTimer confirm;
    confirm.setInterval(20);
    QObject::connect(&confirm, &QTimer::timeout, [] {
        if (QMessageBox* box = openBox()) box->button(QMessageBox::Ok)->click();
    });
    confirm.start();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, third.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, third.center());
    settle();
    confirm.stop();
    QString expected;
    for (int row = 0; row < 3; ++row) expected += list->item(row)->text() + "\r\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

    QTest::keyClick(dialog, Qt::Key_Escape);
    settle();
    EXPECT_EQ(shell.debuggerWindow, 0);
    EXPECT_EQ(debuggerDialog(), nullptr);
    EXPECT_FALSE(shell.paused);
    clock = machine.clock;
    settle(300);
    EXPECT_NE(machine.clock.sliceCycles, clock.sliceCycles) << "the machine runs on";
}

// Return in a box does its group's work. Pressing the default button
// instead (Exec) ran a step and lost the register just typed.
TEST_F(DebuggerUiTest, ReturnInABoxDoesItsGroupsWork) {
    openOverTheRunningMachine(1);
    struct Case {
        int box;
        const char* typed;
        bool (*done)();
    };
    const Case cases[] = {
        {debugA, "5A", [] { return machine.cpu.A == 0x5A; }},
        {debugX, "$1234", [] { return machine.cpu.X == 0x1234; }},
        {debugDumpAddress, "4000", [] { return debugger.dumpAddress == 0x4000; }},
        {debugDumpValue, "77", [] { return machine.bus.ram[0x4000] == 0x77 && debugger.dumpAddress == 0x4001; }},
        {debugBreakAddress, "1234", [] { return debugger.breakAddress == 0x1234; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const int pc = machine.cpu.PC;
        platform.setControlText(platform.context, shell.debuggerWindow, c.box, c.typed);
        QLineEdit* edit = nullptr;
        for (QLineEdit* each : dialog->findChildren<QLineEdit*>())
            if (each->text() == c.typed) edit = each;
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(c.done());
        if (c.box == debugBreakAddress)
            EXPECT_NE(machine.cpu.PC, pc) << "Exec: a step, the mode at opening";
        else
            EXPECT_EQ(machine.cpu.PC, pc) << "no step";
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
}

TEST_F(DebuggerUiTest, PicturesInBothLanguages) {
    QByteArray folder = qgetenv("ZORBANEX_DEBUGGER_PICTURES");
    if (folder.isEmpty()) GTEST_SKIP() << "set ZORBANEX_DEBUGGER_PICTURES to a folder";
    for (int language : {1, 0}) {
        openOverTheRunningMachine(language);
        runToBreak("C9CD");
        dialog->findChildren<QRadioButton*>().at(1)->click();
        child<QPushButton>(dialog, messageText(159))->click();
        platform.setControlText(platform.context, shell.debuggerWindow, debugDumpAddress, "C9C0");
        child<QPushButton>(dialog, messageText(168))->click();
        settle(200);
        QRect frame = dialog->frameGeometry();
        QPixmap shot = dialog->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        if (QGuiApplication::platformName() == "offscreen") shot = dialog->grab();
        QString name = QString::fromUtf8(folder) + (language ? "/debugger-en.png" : "/debugger-fr.png");
        EXPECT_TRUE(shot.save(name, "PNG")) << name.toStdString();
        QTest::keyClick(dialog, Qt::Key_Escape);
        finish();
    }
}
