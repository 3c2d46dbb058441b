// The file chooser: the platform's file dialog, set up for one of the
// kinds of file (files/paths.h describes them as data).
//
// `chooseFile(kind)` gives 0 when the user confirmed a file, whose full
// path is then in the kind's buffer (`pathBuffer`, or the injector's file
// path for text files), and -1 on cancel, on a failed dialog, on a path
// too long for the buffer (it is never cut) and for an unknown kind.
// Before taking a name it asks, in the program's language, whether to
// create a missing file (kinds that say so) or to replace an existing one
// (the screenshot, a save dialog titled for it); No goes back to the
// dialog with that name.
#pragma once

#include <string>

extern std::string pathBuffer;

int chooseFile(int kind);

// The tape recorder's chooser (for `tapeHost.chooseFile`): kind 1 starting
// in `initialFolder`, the chosen path into `path` and `pathBuffer`.
int chooseTapeFile(const std::string& initialFolder, std::string& path);
