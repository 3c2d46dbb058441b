// The help window "zorbanexhelp", as data: one list of lines that covers
// the whole window and follows its size; nothing in it can be selected.
// It opens wide enough for the 80 columns of the help texts.
#pragma once

#include "assets/dialog_templates.h"

constexpr int helpList = 800;

extern const DialogTemplate helpTemplate;
