/*
 * Lays out the settings dialog as constant data: one table row for each control, and a template
 * that points at the table and gives its row count. Nothing here runs or reads a setting. Rows
 * carry the control numbers of SettingsControl, so code handling the dialog can find a control
 * whatever its place in the table.
 */
#include "assets/settings_template.h"

namespace {

constexpr ControlKind label = ControlKind::label;
constexpr ControlKind group = ControlKind::groupBox;
constexpr ControlKind button = ControlKind::button;
constexpr ControlKind radio = ControlKind::radioButton;
constexpr ControlKind number = ControlKind::numberEdit;

constexpr unsigned right = controlRightAligned;
// Marks where a set of radio buttons begins: French, 16K and 8K carry it, which keeps language,
// RAM and BASIC three separate choices.
constexpr unsigned first = controlGroupStart;

// A row holds number, kind, left, top, width, height, message number, fixed text and flags. A
// caption comes either from the message table or, with -1, from the fixed text; the number edits
// have neither. Both columns end at 235: 80 + 155 for the right-hand groups, 163 + 72 for OK.
const ControlTemplate controls[] = {
    // Language, top left.
    {settingsLanguageGroup, group, 5, 5, 70, 42, 81, nullptr, 0},
    {settingsFrench, radio, 12, 17, 60, 10, 82, nullptr, first},
    {settingsEnglish, radio, 12, 31, 60, 10, 83, nullptr, 0},
    // Processor, top right.
    {settingsProcessorGroup, group, 80, 5, 155, 62, 88, nullptr, 0},
    {settingsSpeed, number, 88, 17, 40, 12, -1, nullptr, right},
    {settingsSpeedUnit, label, 132, 19, 25, 8, -1, "kHz", 0},
    {settingsHalve, button, 88, 33, 20, 13, -1, "<<", 0},
    {settingsMinusOne, button, 110, 33, 18, 13, -1, "<", 0},
    {settingsNominal, button, 130, 33, 30, 13, -1, "100%", 0},
    {settingsPlusOne, button, 162, 33, 18, 13, -1, ">", 0},
    {settingsDouble, button, 182, 33, 20, 13, -1, ">>", 0},
    {settingsStopOnInvalid, ControlKind::checkBox, 88, 51, 142, 10, 89, nullptr, 0},
    // RAM, middle left.
    {settingsRamGroup, group, 5, 52, 70, 50, -1, "RAM", 0},
    {settingsRam16, radio, 12, 63, 55, 10, -1, "16K", first},
    {settingsRam32, radio, 12, 75, 55, 10, -1, "32K", 0},
    {settingsRam48, radio, 12, 87, 55, 10, -1, "48K", controlDisabled},
    // BASIC, bottom left.
    {settingsBasicGroup, group, 5, 107, 70, 38, -1, "BASIC", 0},
    {settingsBasic8, radio, 12, 118, 55, 10, -1, " 8K", first},
    {settingsBasic14, radio, 12, 130, 55, 10, -1, "14K", 0},
    // Zoom, middle right.
    {settingsZoomGroup, group, 80, 72, 155, 87, 95, nullptr, 0},
    {settingsWidthLabel, label, 88, 86, 30, 8, 96, nullptr, 0},
    {settingsZoomWidth, number, 120, 84, 30, 12, -1, nullptr, right},
    {settingsWidthUnit, label, 154, 86, 76, 8, 97, nullptr, 0},
    {settingsHeightLabel, label, 88, 102, 30, 8, 98, nullptr, 0},
    {settingsZoomHeight, number, 120, 100, 30, 12, -1, nullptr, right},
    {settingsHeightUnit, label, 154, 102, 76, 8, 99, nullptr, 0},
    {settingsZoom50, button, 88, 121, 33, 13, -1, " 50%", 0},
    {settingsZoom100, button, 124, 121, 33, 13, -1, "100%", 0},
    {settingsZoom150, button, 160, 121, 33, 13, -1, "150%", 0},
    {settingsZoom200, button, 196, 121, 33, 13, -1, "200%", 0},
    {settingsKeepAspect, ControlKind::checkBox, 88, 141, 142, 10, 194, nullptr, 0},
    // The buttons.
    {settingsDefaults, button, 5, 166, 230, 14, 77, nullptr, 0},
    {settingsCancel, button, 5, 185, 72, 14, 78, nullptr, 0},
    {settingsApply, button, 84, 185, 72, 14, 76, nullptr, 0},
    {settingsOk, ControlKind::defaultButton, 163, 185, 72, 14, 79, nullptr, 0},
};

}  // namespace

// The header's extern declaration gives this const object external linkage. The row count follows
// the table by itself, and the width of 240 leaves a margin of 5 beyond 235.
const DialogTemplate settingsTemplate = {
    "zorbanexoptions", 240, 205, "MS Sans Serif", 8, 80, nullptr, controls, int(sizeof controls / sizeof controls[0]),
};
