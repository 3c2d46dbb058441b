// The settings dialog "zorbanexoptions", as data: language, processor
// (speed with its five buttons, the stop on invalid operation codes),
// RAM, BASIC and zoom (two edits, four presets), then defaults, Cancel,
// Apply and OK. "48K" is shown but cannot be chosen.
//
// The dialog is wider than its first design (195 dialog units) so that the
// longest texts, "Stop on invalid operation code" among them, stand on one
// line in the fonts of today's desktops.
#pragma once

#include "assets/dialog_templates.h"

enum SettingsControl : int {
    settingsOk = 1,
    settingsCancel = 2,
    settingsDefaults = 4,
    settingsApply = 6,
    settingsLanguageGroup = 610,
    settingsFrench = 611,
    settingsEnglish = 612,
    settingsProcessorGroup = 660,
    settingsSpeed = 661,
    settingsSpeedUnit = 662,
    settingsHalve = 663,
    settingsMinusOne = 664,
    settingsNominal = 665,
    settingsPlusOne = 666,
    settingsDouble = 667,
    settingsStopOnInvalid = 668,
    settingsRamGroup = 670,
    settingsRam16 = 671,
    settingsRam32 = 672,
    settingsRam48 = 673,
    settingsBasicGroup = 680,
    settingsBasic8 = 681,
    settingsBasic14 = 682,
    settingsZoomGroup = 685,
    settingsWidthLabel = 686,
    settingsZoomWidth = 687,
    settingsWidthUnit = 688,
    settingsHeightLabel = 689,
    settingsZoomHeight = 690,
    settingsHeightUnit = 691,
    settingsZoom50 = 692,
    settingsZoom100 = 693,
    settingsZoom150 = 694,
    settingsZoom200 = 695,
    settingsKeepAspect = 696,
};

extern const DialogTemplate settingsTemplate;
