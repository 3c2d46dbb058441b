/*
 * Fills the settings dialog from the live settings, edits its boxes, and on OK or Apply copies
 * them into the machine, the shell and the window. Until then the boxes themselves are the only
 * store of pending changes: the buttons read a control and write it back. settingsProcedure routes
 * the events: init to opened, commands to command, which calls apply. The numbers typed pass
 * through readNumberBox and are clamped only when applied.
 */
#include "shell/settings_dialog.h"

#include <algorithm>

#include "assets/messages.h"
#include "assets/settings_template.h"
#include "core/machine.h"
#include "debugger/debugger_window.h"
#include "devices/tape.h"
#include "machine/start.h"
#include "shell/main_window.h"
#include "shell/presenter.h"
#include "shell/settings.h"
#include "shell/texts.h"
#include "shell/window_state.h"

namespace {

constexpr int slowest = 100;
constexpr int fastest = 9999;
constexpr int nominalSpeed = 1000;
constexpr int smallestZoom = 1;
constexpr int largestZoom = 999;
constexpr int rebootQuestion = 15;
constexpr int largestNumber = 999999999;

void setText(DialogHandle dialog, int control, const std::string& text) {
    platform.setControlText(platform.context, dialog, control, text);
}

void setNumber(DialogHandle dialog, int control, int value) { setText(dialog, control, std::to_string(value)); }

int numberIn(DialogHandle dialog, int control) {
    return readNumberBox(platform.controlText(platform.context, dialog, control));
}

bool isChecked(DialogHandle dialog, int control) {
    return platform.isButtonChecked(platform.context, dialog, control);
}

void check(DialogHandle dialog, int control, bool on) { platform.checkButton(platform.context, dialog, control, on); }

// One radio button of first..last checked, the others not; none when
// `chosen` lies outside (a value from the file the dialog has no button for).
void checkRadio(DialogHandle dialog, int first, int last, int chosen) {
    for (int control = first; control <= last; ++control) check(dialog, control, control == chosen);
}

void showTexts(DialogHandle dialog) {
    platform.setDialogTitle(platform.context, dialog, messageText(settingsTemplate.captionEntry));
    for (int index = 0; index < settingsTemplate.controlCount; ++index) {
        const ControlTemplate& item = settingsTemplate.controls[index];
        // A negative entry marks a control without a text of its own, which is left alone.
        if (item.textEntry >= 0) setText(dialog, item.control, messageText(item.textEntry));
    }
}

void showValues(DialogHandle dialog, const MachineConfig& config, const ShellSettings& window) {
    // The value is added to the id of the group's first button, so the ids in a group must be
    // consecutive and in the order of the option's values: language 1 lands on settingsEnglish.
    checkRadio(dialog, settingsFrench, settingsEnglish, settingsFrench + window.language);
    checkRadio(dialog, settingsRam16, settingsRam48, settingsRam16 + config.ramOption);
    checkRadio(dialog, settingsBasic8, settingsBasic14, settingsBasic8 + config.basicOption);
    setNumber(dialog, settingsSpeed, config.speedKHz);
    check(dialog, settingsStopOnInvalid, config.stopOnInvalidOpcode);
    setNumber(dialog, settingsZoomWidth, window.zoomWidth);
    setNumber(dialog, settingsZoomHeight, window.zoomHeight);
}

void showKeepAspect(DialogHandle dialog, bool keepAspect) { check(dialog, settingsKeepAspect, keepAspect); }

void opened(DialogHandle dialog) {
    // Has to precede showValues, which shows the zoom this call puts into shellSettings.
    readZoomFromWindow();
    showValues(dialog, machine.config, shellSettings);
    showKeepAspect(dialog, windowSettings.keepAspect);
    showTexts(dialog);
}

void apply(DialogHandle dialog, bool closing) {
    MachineConfig& config = machine.config;
    // An empty or invalid box reads as 0 and so becomes 100; 50000 becomes 9999.
    config.speedKHz = std::clamp(numberIn(dialog, settingsSpeed), slowest, fastest);
    config.stopOnInvalidOpcode = isChecked(dialog, settingsStopOnInvalid);
    // A zoom of 0 would leave no picture at all.
    shellSettings.zoomWidth = std::clamp(numberIn(dialog, settingsZoomWidth), smallestZoom, largestZoom);
    shellSettings.zoomHeight = std::clamp(numberIn(dialog, settingsZoomHeight), smallestZoom, largestZoom);
    // Reads the zoom just stored in shellSettings, so it must follow both clamps. A larger window
    // can reach past the screen's edge, hence keepWindowOnScreen only after the resize.
    resizeToZoom();
    keepWindowOnScreen();
    windowSettings.keepAspect = isChecked(dialog, settingsKeepAspect);
    // Reads windowSettings.keepAspect, so the check box is stored first.
    applyScreenFit();
    int language = isChecked(dialog, settingsEnglish) ? 1 : 0;
    if (language != shellSettings.language) {
        shellSettings.language = language;
        applyMenuTexts();  // the window speaks the new language at once
    }
    // With neither of the two larger sizes checked this gives option 0, the smallest.
    int ram = isChecked(dialog, settingsRam48) ? 2 : isChecked(dialog, settingsRam32) ? 1 : 0;
    int basic = isChecked(dialog, settingsBasic14) ? 1 : 0;
    // The question is asked only when RAM or BASIC differs from the running machine, so a change
    // of speed or zoom alone never leads to a cold start. Both options are stored before
    // coldStart, so that the machine comes up with them, and the debugger is refreshed after it.
    if ((ram != config.ramOption || basic != config.basicOption) && askConfirmation(rebootQuestion) == boxOk) {
        config.ramOption = ram;
        config.basicOption = basic;
        coldStart();
        debuggerShowMachine();
    }
    syncProtectBox();
    refreshStatusBar();
    if (closing)
        platform.closeDialog(platform.context, dialog, settingsOk);
    else
        showTexts(dialog);
}

void command(DialogHandle dialog, int control) {
    switch (control) {
        case settingsHalve:
        case settingsMinusOne:
        case settingsNominal:
        case settingsPlusOne:
        case settingsDouble:
            // Works on the number in the box, not on the machine's speed, so presses add up before
            // Apply: doubling from 1000 gives 2000, 4000, 8000, then 9999.
            setNumber(dialog, settingsSpeed, speedAfterButton(control, numberIn(dialog, settingsSpeed)));
            break;
        case settingsZoom50:
        case settingsZoom100:
        case settingsZoom150:
        case settingsZoom200: {
            // Relies on the four preset ids being consecutive: settingsZoom150 is two past
            // settingsZoom50, so 50 * 3 = 150.
            int zoom = 50 * (control - settingsZoom50 + 1);
            setNumber(dialog, settingsZoomWidth, zoom);
            setNumber(dialog, settingsZoomHeight, zoom);
            break;
        }
        case settingsFrench:
        case settingsEnglish: checkRadio(dialog, settingsFrench, settingsEnglish, control); break;
        case settingsRam16:
        case settingsRam32: checkRadio(dialog, settingsRam16, settingsRam48, control); break;
        case settingsBasic8:
        case settingsBasic14: checkRadio(dialog, settingsBasic8, settingsBasic14, control); break;
        case settingsDefaults:
            // The defaults come from freshly built structures, so a default changed in their
            // declarations shows here too. The language button goes back to 0, French, as well;
            // the live settings stay as they are until apply.
            showValues(dialog, MachineConfig{}, ShellSettings{});
            showKeepAspect(dialog, WindowFile{}.keepAspect);
            break;
        case settingsApply: apply(dialog, false); break;
        case settingsOk: apply(dialog, true); break;
        case settingsCancel: platform.closeDialog(platform.context, dialog, settingsCancel); break;
        default: break;
    }
}

}  // namespace

int readNumberBox(const std::string& text) {
    if (text.empty()) return 0;
    long long value = 0;
    for (char c : text) {
        // One character that is not a digit, a sign or a blank included, makes the whole box 0:
        // "12a" does not give 12.
        if (c < '0' || c > '9') return 0;
        // Capping at each digit keeps the value small however long the text is, so neither the
        // multiplication nor the final cast to int can overflow.
        value = std::min<long long>(value * 10 + (c - '0'), largestNumber);
    }
    return int(value);
}

// Each step guards only the bound it moves towards: halving 150 gives 75, raised to 100, but
// halving 50000 gives 25000, which apply clamps later. Doubling cannot overflow, as readNumberBox
// stops at 999999999 and twice that still fits a 32-bit int.
int speedAfterButton(int button, int value) {
    switch (button) {
        case settingsHalve: return std::max(value / 2, slowest);
        case settingsMinusOne: return std::max(value - 1, slowest);
        case settingsNominal: return nominalSpeed;
        case settingsPlusOne: return std::min(value + 1, fastest);
        case settingsDouble: return std::min(value * 2, fastest);
        default: return value;
    }
}

void runSettingsDialog() {
    if (shell.keyboardSimulationDialog) return;
    const DialogTemplate* dialogTemplate = findDialogTemplate("zorbanexoptions");
    if (dialogTemplate) platform.runModalDialog(platform.context, *dialogTemplate, settingsProcedure);
}

void settingsProcedure(DialogHandle dialog, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEventKind::init: opened(dialog); break;
        case DialogEventKind::command: command(dialog, event.control); break;
        // Closing the window counts as Cancel; what an earlier Apply did stays.
        case DialogEventKind::close: platform.closeDialog(platform.context, dialog, settingsCancel); break;
        default: break;
    }
}
