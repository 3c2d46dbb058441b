/*
 * Gathers the dialogs' constant descriptions in one list and looks them up by exact,
 * case-sensitive name. A template that is not in the list cannot be found.
 */
#include "assets/dialog_templates.h"

#include <cstring>

#include "assets/about_template.h"
#include "assets/debugger_template.h"
#include "assets/help_template.h"
#include "assets/keyboard_simulation_template.h"
#include "assets/settings_template.h"
#include "assets/tape_template.h"

namespace {

// Each dialog's template joins this list as its window is built.
const DialogTemplate* const dialogTemplates[] = {
    &debuggerTemplate,
    &tapeTemplate,
    &keyboardSimulationTemplate,
    &settingsTemplate,
    &aboutTemplate,
    &helpTemplate,
};

}  // namespace

const DialogTemplate* findDialogTemplate(const char* name) {
    // Null slots are skipped, but `name` itself must not be null, since strcmp reads it.
    for (const DialogTemplate* dialog : dialogTemplates)
        if (dialog && std::strcmp(dialog->name, name) == 0) return dialog;
    return nullptr;
}
