/*
 * Describes the debugger window as constant data: one array of rows, each giving a control's
 * number, kind, place, text and style, and one template that points at the array and adds size,
 * font and caption. No code runs here; whatever builds the window reads the rows in order. A row
 * takes its words from the message table when its text entry is a number, or from the fixed string
 * when the entry is -1; edits and lists have neither and start without a text. Row order matters
 * for the radio buttons, which are grouped by being neighbours.
 */
#include "assets/debugger_template.h"

namespace {

constexpr ControlKind label = ControlKind::label;
// A group box does not contain its controls: their positions are measured from the dialog, not
// from the frame. The register frame at 5, 12 with size 330 x 40 covers x 5 to 335 and y 12 to 52,
// and debugPC at 20, 24 falls inside by its own numbers. Moving a frame therefore means moving its
// controls too.
constexpr ControlKind group = ControlKind::groupBox;
constexpr ControlKind button = ControlKind::button;
// Carried by both debugConfirm and debugExec. The editable boxes have `enter`, so Return in one of
// them sends that box's own number and does not depend on either button.
constexpr ControlKind defaultButton = ControlKind::defaultButton;
constexpr ControlKind check = ControlKind::checkBox;
// The three run modes must stay next to one another. debugModeNormal opens the group with
// controlGroupStart, and debugExec, which is not a radio button, closes it; a row of another kind
// put between them would split the choice in two.
constexpr ControlKind radio = ControlKind::radioButton;
// Every edit row except debugFlags has `enter`; that one is read-only, so there is nothing in it
// to confirm.
constexpr ControlKind edit = ControlKind::edit;
constexpr ControlKind list = ControlKind::listBox;

constexpr unsigned centred = controlCentred;
// Pushes the two memory labels against their boxes: a label at x 210, 30 wide, ends at 240, and
// its box starts at 245, whatever the length of the translated word.
constexpr unsigned right = controlRightAligned;
constexpr unsigned lines = controlMultipleSelection;
// Return in a box does what its group's button does (see the procedure).
constexpr unsigned enter = controlReturnCommand;

// Positions and sizes in dialog units of 8-point "MS Sans Serif".
const ControlTemplate controls[] = {
    // Registers.
    {debugRegisterGroup, group, 5, 12, 330, 40, 151, nullptr, centred},
    {debugStatic, label, 8, 25, 11, 8, -1, "PC", 0},
    {debugPC, edit, 20, 24, 25, 10, -1, nullptr, enter},
    {debugStatic, label, 48, 25, 10, 8, -1, "A", 0},
    {debugA, edit, 60, 23, 15, 10, -1, nullptr, enter},
    {debugStatic, label, 78, 25, 10, 8, -1, "B", 0},
    {debugB, edit, 90, 23, 15, 10, -1, nullptr, enter},
    {debugStatic, label, 112, 25, 10, 8, -1, "X", 0},
    {debugX, edit, 125, 23, 25, 10, -1, nullptr, enter},
    {debugStatic, label, 153, 25, 10, 8, -1, "S", 0},
    {debugSP, edit, 165, 23, 25, 10, -1, nullptr, enter},
    {debugStatic, label, 8, 39, 11, 8, -1, "CC", 0},
    {debugCC, edit, 20, 38, 15, 10, -1, nullptr, enter},
    {debugStatic, label, 72, 39, 72, 8, -1, "CC flags : H I N Z V C", 0},
    {debugFlags, edit, 145, 38, 45, 10, -1, nullptr, controlReadOnly},
    {debugConfirm, defaultButton, 220, 24, 110, 11, 152, nullptr, 0},
    {debugCancel, button, 220, 38, 110, 11, 153, nullptr, 0},
    // I/O page and disassembly at PC.
    {debugIoGroup, group, 5, 58, 330, 37, 155, nullptr, centred},
    {debugIoList, list, 10, 68, 320, 35, -1, nullptr, lines},
    {debugPcGroup, group, 5, 100, 200, 85, 156, nullptr, centred},
    {debugPcList, list, 10, 110, 190, 79, -1, nullptr, lines},
    // Execution.
    {debugExecutionGroup, group, 215, 100, 120, 85, 157, nullptr, centred},
    {debugBreakTypeLabel, label, 235, 115, 65, 8, 158, nullptr, 0},
    {debugAtLabel, label, 225, 134, 10, 8, 161, nullptr, 0},
    {debugBreakAddress, edit, 237, 133, 25, 10, -1, nullptr, enter},
    {debugBreakExec, check, 280, 115, 40, 8, -1, "Exec", 0},
    {debugBreakRead, check, 280, 125, 40, 8, -1, "Read", 0},
    {debugBreakWrite, check, 280, 135, 40, 8, -1, "Write", 0},
    {debugModeNormal, radio, 225, 150, 53, 10, 162, nullptr, controlGroupStart},
    {debugModeNextStep, radio, 225, 160, 53, 10, 163, nullptr, 0},
    {debugModeStepOver, radio, 225, 170, 53, 10, 164, nullptr, 0},
    {debugExec, defaultButton, 280, 154, 45, 11, 159, nullptr, 0},
    {debugStop, button, 280, 169, 45, 11, 160, nullptr, 0},
    // Memory panel.
    {debugMemoryGroup, group, 5, 190, 330, 130, 165, nullptr, centred},
    {debugDumpDisassembly, list, 10, 200, 190, 65, -1, nullptr, lines},
    {debugDumpList, list, 10, 260, 320, 65, -1, nullptr, lines},
    {debugDumpAddressLabel, label, 210, 211, 30, 8, 166, nullptr, right},
    {debugDumpAddress, edit, 245, 210, 25, 10, -1, nullptr, enter},
    {debugDumpValueLabel, label, 210, 226, 30, 8, 167, nullptr, right},
    {debugDumpValue, edit, 245, 225, 15, 10, -1, nullptr, enter},
    {debugRefresh, button, 280, 205, 50, 11, 168, nullptr, 0},
    {debugModify, button, 280, 220, 50, 11, 169, nullptr, 0},
    {debugLoadBinary, button, 220, 240, 110, 11, 173, nullptr, 0},
    {debugHint, label, 5, 320, 330, 10, 174, nullptr, centred},
};

}  // namespace

// The caption comes from message entry 150, so the fixed caption is null. The count has to be
// taken here, where the array's type is still known, since the template keeps only a pointer; a
// row added above is counted by itself. The size leaves 5 units around the content: the frames end
// at x 335 of 340 and the hint at y 330 of 335.
const DialogTemplate debuggerTemplate = {
    "zorbanexdebug", 340, 335, "MS Sans Serif", 8, 150, nullptr, controls, int(sizeof controls / sizeof controls[0]),
};
