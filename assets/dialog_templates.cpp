#include "assets/dialog_templates.h"

#include <cstring>

namespace {

// Each dialog's template joins this list as its window is built.
const DialogTemplate* const dialogTemplates[] = {nullptr};

}  // namespace

const DialogTemplate* findDialogTemplate(const char* name) {
    for (const DialogTemplate* dialog : dialogTemplates)
        if (dialog && std::strcmp(dialog->name, name) == 0) return dialog;
    return nullptr;
}
