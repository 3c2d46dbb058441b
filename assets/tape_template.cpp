/*
 * Describes the tape unit's window as a constant table of controls, which tapeTemplate publishes
 * together with its size, font and row count.
 */
#include "assets/tape_template.h"

namespace {

constexpr ControlKind button = ControlKind::button;
constexpr ControlKind list = ControlKind::listBox;

// Positions and sizes in dialog units of 8-point "MS Sans Serif".
const ControlTemplate controls[] = {
    {850, list, 5, 5, 210, 13, -1, nullptr, controlNoSelection},   // file name
    {851, list, 5, 22, 120, 104, -1, nullptr, 0},                   // catalogue
    {853, list, 135, 22, 40, 13, -1, nullptr, controlNoSelection},  // counter
    {860, button, 135, 41, 38, 14, -1, "|<", 0},
    {861, button, 177, 41, 38, 14, -1, ">|", 0},
    {863, button, 135, 58, 38, 14, -1, "<<", 0},
    {864, button, 177, 58, 38, 14, -1, ">>", 0},
    {852, ControlKind::checkBox, 135, 78, 80, 10, -1, "Protection", 0},
    {880, button, 135, 94, 80, 14, 142, nullptr, 0},
    {881, button, 135, 112, 80, 14, 143, nullptr, 0},
};

}  // namespace

// Keep the size in step with the rows: the furthest edges are 5 + 210 = 215 across and 112 + 14 =
// 126 down, which leaves a margin of 5 units.
const DialogTemplate tapeTemplate = {
    "zorbanexcassette", 220, 131, "MS Sans Serif", 8, 140, nullptr, controls, int(sizeof controls / sizeof controls[0]),
};
