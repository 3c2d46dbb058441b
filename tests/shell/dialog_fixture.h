// Driving the dialogs on the recording platform as a user would: find the
// open dialog, read its controls, click, tick, type into a box.
#pragma once

#include <cstring>
#include <string>

#include "assets/dialog_templates.h"
#include "shell/fake_platform.h"
#include "shell_fixture.h"

class DialogTest : public ShellTest {
protected:
    // The open dialog built from the template of that name, or 0.
    static DialogHandle openDialog(const char* name) {
        for (auto& [handle, dialog] : fake.dialogs)
            if (dialog.open && std::strcmp(dialog.dialogTemplate->name, name) == 0) return handle;
        return 0;
    }

    static int openCount(const char* name) {
        int count = 0;
        for (auto& [handle, dialog] : fake.dialogs)
            count += dialog.open && std::strcmp(dialog.dialogTemplate->name, name) == 0;
        return count;
    }

    static FakeControl& control(DialogHandle dialog, int number) { return fake.dialogs[dialog].controls[number]; }

    static void click(DialogHandle dialog, int number) { fakeDialogEvent(dialog, DialogEventKind::command, number); }

    // A check box or radio button clicked: its new state first, as the
    // platform toggles it before it reports the click.
    static void toggle(DialogHandle dialog, int number, bool checked) {
        control(dialog, number).checked = checked;
        click(dialog, number);
    }

    static void type(DialogHandle dialog, int number, const std::string& text) {
        control(dialog, number).text = text;
        fakeDialogEvent(dialog, DialogEventKind::textChange, number);
    }

    void startEnglish() {
        writeSettings(1);
        ASSERT_EQ(startUp(), StartUp::running);
    }
};
