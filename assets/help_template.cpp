/*
 * Describes a window whose single list starts at the dialog's full size, 440 by 260 units (110
 * average characters across).
 */
#include "assets/help_template.h"

namespace {

const ControlTemplate controls[] = {
    {helpList, ControlKind::listBox, 0, 0, 440, 260, -1, nullptr, controlFillsDialog | controlNoSelection},
};

}  // namespace

const DialogTemplate helpTemplate = {
    "zorbanexhelp", 440, 260, "MS Sans Serif", 8, 8, nullptr, controls, int(sizeof controls / sizeof controls[0]),
};
