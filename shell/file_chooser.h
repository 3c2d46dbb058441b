// The file chooser: the platform's file dialog, set up for one of the
// five kinds of file (files/paths.h describes them as data).
//
// `chooseFile(kind)` gives 0 when the user confirmed a file, whose full
// path is then in the kind's buffer (`pathBuffer`, or the injector's file
// path for text files), and -1 on cancel, on a failed dialog, on a path
// too long for the buffer (it is never cut) and for an unknown kind.
#pragma once

#include <string>

extern std::string pathBuffer;

int chooseFile(int kind);

// The tape recorder's chooser (for `tapeHost.chooseFile`): kind 1 starting
// in `initialFolder`, the chosen path into `path` and `pathBuffer`.
int chooseTapeFile(const std::string& initialFolder, std::string& path);
