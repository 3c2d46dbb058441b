/*
 * Lays out the About box as a constant table: two group boxes with their contents, then a centred
 * button. Coordinates are relative to the dialog, so the group boxes enclose their controls by
 * position alone.
 */
#include "assets/about_template.h"

namespace {

// The author label is 20 units high because its text has two lines of 8 units each.
const ControlTemplate controls[] = {
    {aboutVersionGroup, ControlKind::groupBox, 7, 7, 266, 58, 2, nullptr, 0},
    {aboutDescription, ControlKind::label, 12, 22, 256, 10, 3, nullptr, controlCentred},
    {aboutAuthor, ControlKind::label, 12, 38, 256, 20, 4, nullptr, controlCentred},
    {aboutLicenceGroup, ControlKind::groupBox, 7, 71, 266, 88, 5, nullptr, 0},
    {aboutLicence, ControlKind::edit, 13, 83, 254, 70, 6, nullptr, controlMultiline | controlReadOnly},
    {aboutOk, ControlKind::defaultButton, 115, 165, 50, 14, -1, "&OK", 0},
};

}  // namespace

const DialogTemplate aboutTemplate = {
    "zorbanexabout", 280, 185, "MS Sans Serif", 8, 1, nullptr, controls, int(sizeof controls / sizeof controls[0]),
};
