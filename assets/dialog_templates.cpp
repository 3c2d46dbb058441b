#include "assets/dialog_templates.h"

#include <cstring>

#include "assets/debugger_template.h"

namespace {

// Each dialog's template joins this list as its window is built.
const DialogTemplate* const dialogTemplates[] = {&debuggerTemplate};

}  // namespace

const DialogTemplate* findDialogTemplate(const char* name) {
    for (const DialogTemplate* dialog : dialogTemplates)
        if (dialog && std::strcmp(dialog->name, name) == 0) return dialog;
    return nullptr;
}
