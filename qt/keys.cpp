/*
 * Turns Qt key events into machine keys, with one shared record, held, carrying Shift and the two
 * Controls from event to event. A press updates that record first, then fills a HostKey from it
 * and the event, has hostKeyDown map it and passes the result to onMainKeyDown. A release only
 * updates the record, so both kinds of event must arrive here for it to stay right.
 */
#include "qt/keys.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLocale>

#include "shell/host_keys.h"
#include "shell/main_window.h"

namespace {

// The modifiers as the key events come. With both Controls down the one
// pressed last counts: typed through X's XTest (xdotool), a right Control
// comes with a left one pressed just before it for the Control state.
struct HeldKeys {
    bool shift = false;
    bool rightControlDown = false;
    bool leftControlDown = false;
    bool rightControlLast = false;
    // At most one side counts: with right then left pressed, left wins; once left is released,
    // right counts again because it is still down.
    bool rightControl() const { return rightControlDown && (!leftControlDown || rightControlLast); }
    bool leftControl() const { return leftControlDown && !rightControl(); }
};

HeldKeys held;

// XKB key codes and keysyms of the right Control key.
constexpr quint32 rightControlScanCode = 105;
constexpr quint32 rightControlKeysym = 0xFFE4;

bool isRightControl(const QKeyEvent* event) {
    return event->nativeScanCode() == rightControlScanCode || event->nativeVirtualKey() == rightControlKeysym;
}

// Shift and Control events set their own state from down and return early; any other key's event
// corrects the record from its modifiers.
void trackHeld(const QKeyEvent* event, bool down) {
    if (event->key() == Qt::Key_Shift) {
        held.shift = down;
        return;
    }
    if (event->key() == Qt::Key_Control) {
        bool right = isRightControl(event);
        (right ? held.rightControlDown : held.leftControlDown) = down;
        if (down) held.rightControlLast = right;
        return;
    }
    Qt::KeyboardModifiers modifiers = event->modifiers();
    held.shift = modifiers.testFlag(Qt::ShiftModifier);
    // Without the Control flag both sides are cleared, which drops a Control whose release never
    // arrived.
    if (!modifiers.testFlag(Qt::ControlModifier))
        held.rightControlDown = held.leftControlDown = false;
    else if (!held.rightControlDown && !held.leftControlDown)
        held.leftControlDown = true;  // pressed before the window had the focus
}

struct KeyRow {
    int qtKey;
    int virtualKey;
};

// Qt reports Shift+Tab as Key_Backtab, so it shares 0x09 with Tab; Shift itself is passed
// separately.
constexpr KeyRow keyRows[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},        {Qt::Key_Backtab, 0x09}, {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10},      {Qt::Key_Control, 0x11}, {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},  {Qt::Key_Escape, 0x1B},     {Qt::Key_Space, 0x20},   {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},        {Qt::Key_Home, 0x24},    {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},      {Qt::Key_Down, 0x28},    {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},     {Qt::Key_Meta, 0x5B},    {Qt::Key_Menu, 0x5D},
    {Qt::Key_NumLock, 0x90},   {Qt::Key_ScrollLock, 0x91},
};

constexpr int vkF10 = 0x79;

}  // namespace

int virtualKeyForQtKey(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 0x30 + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 0x41 + (key - Qt::Key_A);
    // F10, for example, gives 0x70 + 9 = 0x79, the value of vkF10.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
    for (const KeyRow& row : keyRows)
        if (row.qtKey == key) return row.virtualKey;
    return 0;
}

bool handleKeyPress(QKeyEvent* event) {
    // Comes before the Alt and F10 return, so the record follows those presses too.
    trackHeld(event, true);
    int virtualKey = virtualKeyForQtKey(event->key());
    if (event->modifiers().testFlag(Qt::AltModifier) || virtualKey == vkF10) return false;
    HostKey key;
    key.virtualKey = virtualKey;
    key.scanCode = int(event->nativeScanCode());
    QList<uint> typed = event->text().toUcs4();
    // UCS-4 makes a character outside the BMP one element; empty or longer text gives 0.
    key.character = typed.size() == 1 ? typed[0] : 0;
    key.shift = held.shift;
    key.rightControl = held.rightControl();
    key.leftControl = held.leftControl();
    key.altGr = event->modifiers().testFlag(Qt::GroupSwitchModifier);
    MachineKey machineKey = hostKeyDown(key);
    onMainKeyDown(machineKey.virtualKey, machineKey.modifier, event->isAutoRepeat());
    return true;
}

void handleKeyRelease(QKeyEvent* event) { trackHeld(event, false); }

void forgetHeldKeys() { held = HeldKeys{}; }

void guessHostLayout() {
    QLocale locale = QGuiApplication::inputMethod() ? QGuiApplication::inputMethod()->locale() : QLocale::system();
    hostKeyboard = HostKeyboard{};
    // The converted name is a temporary, so its pointer is valid only during this call.
    hostKeyboard.layout = layoutForLocale(locale.name().toUtf8().constData());
}
