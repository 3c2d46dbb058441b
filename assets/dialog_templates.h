// Dialog templates, as data: what each dialog window holds.
//
// A dialog is a size in dialog units, a font, a caption and a list of
// controls. Each control has its number (the one the dialog's procedure
// and the platform operations use), its kind, its position and size in
// dialog units and its text: a message-table entry in the current language,
// or a fixed text when the entry is -1. A dialog unit is a quarter of the
// font's average character width across and an eighth of its height down.
//
// Radio buttons that follow one another form one group, of which one is
// checked; a non-radio control, or `controlGroupStart`, ends the group.
#pragma once

enum class ControlKind {
    label,
    groupBox,
    button,
    defaultButton,  // pressed by Return
    checkBox,
    radioButton,
    edit,
    numberEdit,  // digits only
    listBox,
};

enum ControlStyle : unsigned {
    controlRightAligned = 0x01,
    controlDisabled = 0x02,
    controlReadOnly = 0x04,
    controlMultiline = 0x08,
    controlGroupStart = 0x10,
    controlMultipleSelection = 0x20,  // list boxes
    controlCentred = 0x40,
    // The control covers the whole client area and follows its size; its
    // dialog can be resized.
    controlFillsDialog = 0x80,
    controlNoSelection = 0x100,  // list boxes that only show lines
    // Return in this edit box is a command of the box itself (its number)
    // instead of a press of the default button.
    controlReturnCommand = 0x200,
};

struct ControlTemplate {
    int control;
    ControlKind kind;
    int x, y, width, height;  // dialog units
    int textEntry;            // message-table entry, or -1 for `text`
    const char* text;         // fixed text (UTF-8)
    unsigned style;
};

struct DialogTemplate {
    const char* name;
    int width, height;  // dialog units
    const char* fontFace;
    int fontPoints;
    int captionEntry;  // message-table entry, or -1 for `caption`
    const char* caption;
    const ControlTemplate* controls;
    int controlCount;
};

// The program's dialogs, by resource name; null for an unknown name.
const DialogTemplate* findDialogTemplate(const char* name);
