/*
 * Puts one small hand-made template through the platform's dialog functions, modal in the first
 * test and modeless in the second. Both tests share the template and its control numbers, but each
 * has its own procedure. The procedures are plain functions, so they report through the file-level
 * seen and ticks, which a test resets before it opens its dialog.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

#include "assets/dialog_templates.h"
#include "machine/clock.h"
#include "qt_fixture.h"

namespace {

enum : int {
    editBox = 700,
    firstRadio = 701,
    secondRadio = 702,
    otherRadio = 703,
    checkBox = 704,
    listBox = 705,
    okButton = 1
};

// A caption is either literal text after a -1 or a text number with nullptr: under the English
// settings of the first test, 82 comes out as "French" and 79 as "OK". controlGroupStart splits
// the radio buttons into two groups, so otherRadio can be checked together with one of the two
// before it.
const ControlTemplate testControls[] = {
    {editBox, ControlKind::numberEdit, 10, 10, 60, 12, -1, "", controlRightAligned},
    {firstRadio, ControlKind::radioButton, 10, 30, 60, 10, 82, nullptr, 0},
    {secondRadio, ControlKind::radioButton, 10, 42, 60, 10, 83, nullptr, 0},
    {otherRadio, ControlKind::radioButton, 80, 30, 60, 10, -1, "16K", controlGroupStart},
    {checkBox, ControlKind::checkBox, 80, 42, 60, 10, -1, "Stop", 0},
    {listBox, ControlKind::listBox, 10, 60, 130, 40, -1, nullptr, 0},
    {okButton, ControlKind::defaultButton, 100, 105, 40, 14, 79, nullptr, 0},
};

const DialogTemplate testDialog = {"zorbanextest",
                                   150,
                                   125,
                                   "Sans Serif",
                                   8,
                                   80,
                                   nullptr,
                                   testControls,
                                   int(sizeof testControls / sizeof testControls[0])};

struct Seen {
    std::vector<DialogEvent> events;
    int ticksWhileOpen = 0;
} seen;

void testProcedure(DialogHandle dialog, const DialogEvent& event) {
    seen.events.push_back(event);
    if (event.kind == DialogEventKind::init) {
        // Filling the controls during init raises no command event: the first test expects nothing
        // but its own clicks in the list of commands.
        platform.setControlText(platform.context, dialog, editBox, "1000");
        platform.checkButton(platform.context, dialog, secondRadio, true);
        platform.listAdd(platform.context, dialog, listBox, "one");
        platform.listAdd(platform.context, dialog, listBox, "two");
        platform.listSelect(platform.context, dialog, listBox, 1);
    }
    // The 7 comes back as the result of runModalDialog.
    if (event.kind == DialogEventKind::command && event.control == okButton)
        platform.closeDialog(platform.context, dialog, 7);
}

// Finds a widget by its exact caption and returns the first match among the top-level windows, or
// nullptr. The callers use the result at once, so the caption must exist.
template <class Widget>
Widget* control(const QString& text) {
    for (QWidget* top : QApplication::topLevelWidgets())
        for (Widget* widget : top->findChildren<Widget*>())
            if (widget->text() == text) return widget;
    return nullptr;
}

}  // namespace

TEST_F(QtAppTest, AModalDialogFromATemplateTalksByControlNumberWhileTheTimerRuns) {
    writeSettings(1);
    start();
    seen = Seen{};
    // The clock's periodic events (presentation, status bar, IRQ) so far.
    auto refreshes = [] { return machine.clock.totalCycles / periodCycles; };
    DialogHandle handle = 0;
    // runModalDialog does not return while the dialog is open, so the clicks and checks run from
    // this timer, inside the dialog's event loop.
    QTimer::singleShot(100, [&] {
        QDialog* dialog = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "zorbanextest" && top->isVisible()) dialog = qobject_cast<QDialog*>(top);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), " ZORBANEX - Settings");
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "1000");
        edit->clear();
        QTest::keyClicks(edit, "12a3");
        // The test is not given the handle, so it searches from 1 upwards for the first one whose
        // edit box has text. The digits must be typed before this, because an empty box looks the
        // same as an unknown handle.
        handle = 1;
        for (; handle < 100 && platform.controlText(platform.context, handle, editBox).empty(); ++handle) {
        }
        EXPECT_EQ(platform.controlText(platform.context, handle, editBox), "123") << "digits only";
        // The two groups of radio buttons are apart.
        control<QRadioButton>("16K")->click();
        EXPECT_TRUE(platform.isButtonChecked(platform.context, handle, secondRadio));
        EXPECT_TRUE(platform.isButtonChecked(platform.context, handle, otherRadio));
        control<QRadioButton>("French")->click();
        EXPECT_FALSE(platform.isButtonChecked(platform.context, handle, secondRadio));
        control<QCheckBox>("Stop")->click();
        EXPECT_TRUE(platform.isButtonChecked(platform.context, handle, checkBox));
        EXPECT_EQ(platform.listCount(platform.context, handle, listBox), 2);
        EXPECT_TRUE(platform.listIsSelected(platform.context, handle, listBox, 1));
        EXPECT_EQ(platform.listLine(platform.context, handle, listBox, 0), "one");
        int64_t before = refreshes();
        QTest::qWait(400);
        seen.ticksWhileOpen = int(refreshes() - before);
        control<QPushButton>("OK")->click();
    });
    EXPECT_EQ(platform.runModalDialog(platform.context, testDialog, testProcedure), 7);
    EXPECT_GT(seen.ticksWhileOpen, 3);
    std::vector<int> commands;
    for (const DialogEvent& event : seen.events)
        if (event.kind == DialogEventKind::command) commands.push_back(event.control);
    // One command per click, in click order. Neither the typing nor the radio button that loses
    // its check adds one.
    EXPECT_EQ(commands, (std::vector<int>{otherRadio, firstRadio, checkBox, okButton}));
    EXPECT_EQ(seen.events.front().kind, DialogEventKind::init);
    EXPECT_EQ(platform.controlText(platform.context, handle, editBox), "") << "closed dialogs are gone";
}

namespace {

struct Ticks {
    int count = 0;
    DialogHandle dialog = 0;
} ticks;

void tickingProcedure(DialogHandle dialog, const DialogEvent& event) {
    // A timer event carries the timer's number in control, so the 5 given here is what the next
    // line looks for.
    if (event.kind == DialogEventKind::init) platform.startDialogTimer(platform.context, dialog, 5, 20);
    if (event.kind == DialogEventKind::timer && event.control == 5) ++ticks.count;
    // Closing is the procedure's decision: the close box only sends this event, and the dialog
    // goes away through closeDialog.
    if (event.kind == DialogEventKind::close) platform.closeDialog(platform.context, dialog, 0);
}

}  // namespace

TEST_F(QtAppTest, AModelessDialogRunsBesideTheWindowUntilItsProcedureClosesIt) {
    start();
    ticks = Ticks{};
    DialogHandle dialog = platform.openModelessDialog(platform.context, testDialog, tickingProcedure);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::qWait(200);
    EXPECT_GT(ticks.count, 3) << "its timer's ticks reach the procedure";
    // The close box asks the procedure, which closes the dialog.
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "zorbanextest" && top->isVisible()) window = top;
    ASSERT_NE(window, nullptr);
    window->close();
    settle();
    // Counted only after settle, so that ticks delivered before the close took effect do not spoil
    // the comparison.
    int counted = ticks.count;
    QTest::qWait(100);
    EXPECT_EQ(ticks.count, counted) << "no ticks after the close";
    EXPECT_EQ(platform.listCount(platform.context, dialog, listBox), 0) << "the handle is gone";
    EXPECT_NE(platform.openModelessDialog(platform.context, testDialog, tickingProcedure), dialog)
        << "handles are not reused";
}
