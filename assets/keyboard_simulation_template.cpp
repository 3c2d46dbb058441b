/*
 * Lays out the keyboard simulation dialog as a constant table, from the file row at the top
 * through the explanation and the refresh choice to a row of three buttons.
 */
#include "assets/keyboard_simulation_template.h"

namespace {

constexpr ControlKind button = ControlKind::button;
constexpr ControlKind radio = ControlKind::radioButton;

// The two refresh choices must stay adjacent: `controlGroupStart` opens their group and the
// clipboard button closes it. The bottom buttons leave gaps of 5 units (5 + 130 = 135, the next
// starts at 140).
const ControlTemplate controls[] = {
    {simulationFileGroup, ControlKind::groupBox, 5, 5, 320, 36, 121, nullptr, 0},
    {simulationPath, ControlKind::edit, 12, 19, 246, 13, -1, nullptr, 0},
    {simulationBrowse, button, 263, 18, 55, 14, 122, nullptr, 0},
    {simulationExplanation, ControlKind::label, 8, 48, 314, 34, 123, nullptr, 0},
    {simulationEveryKey, radio, 8, 86, 314, 10, 124, nullptr, controlGroupStart},
    {simulationEveryLine, radio, 8, 98, 314, 10, 125, nullptr, 0},
    {simulationWithClipboard, button, 5, 116, 130, 14, 128, nullptr, 0},
    {simulationWithFile, ControlKind::defaultButton, 140, 116, 130, 14, 129, nullptr, 0},
    {simulationQuit, button, 275, 116, 50, 14, 127, nullptr, 0},
};

}  // namespace

const DialogTemplate keyboardSimulationTemplate = {
    "zorbanexkeybsimulation", 330, 136, "MS Sans Serif", 8, 120, nullptr, controls,
    int(sizeof controls / sizeof controls[0]),
};
