/*
 * Shows the modal About box and fills it in the current language. showAbout hands aboutProcedure
 * to the platform, whose init event sets the title and texts through opened, and whose OK command
 * or close event ends the box.
 */
#include "shell/about_box.h"

#include "assets/about_template.h"
#include "assets/messages.h"
#include "shell/main_window.h"
#include "shell/texts.h"

namespace {

constexpr int versionEntry = 2;

void opened(DialogHandle dialog) {
    platform.setDialogTitle(platform.context, dialog, messageText(aboutTemplate.captionEntry));
    platform.setControlText(platform.context, dialog, aboutVersionGroup, aboutVersionText(shell.versionString));
    // The template already names the message entry of each text, so it is looked up there by
    // control number; a number the template lacks is passed over.
    for (int control : {aboutDescription, aboutAuthor, aboutLicenceGroup, aboutLicence})
        for (int index = 0; index < aboutTemplate.controlCount; ++index)
            if (aboutTemplate.controls[index].control == control)
                platform.setControlText(platform.context, dialog, control,
                                        messageText(aboutTemplate.controls[index].textEntry));
}

}  // namespace

std::string aboutVersionText(const std::string& version) {
    std::string text = messageText(versionEntry);
    std::size_t at = text.find("%s");
    // Only the first "%s" is replaced, both its characters; a message without one is returned as
    // it stands, with no version.
    if (at != std::string::npos) text.replace(at, 2, version);
    return text;
}

void showAbout() {
    if (const DialogTemplate* dialogTemplate = findDialogTemplate("zorbanexabout"))
        platform.runModalDialog(platform.context, *dialogTemplate, aboutProcedure);
}

void aboutProcedure(DialogHandle dialog, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEventKind::init: opened(dialog); break;
        case DialogEventKind::command:
            if (event.control == aboutOk) platform.closeDialog(platform.context, dialog, aboutOk);
            break;
        case DialogEventKind::close: platform.closeDialog(platform.context, dialog, 2); break;
        default: break;
    }
}
