// Replacing a whole file so that it is never seen half written.
//
// `writeFileAtomically(path, bytes)` writes the bytes to a new temporary
// file in the folder of `path`, flushes it to the disk and renames it over
// `path`. Either the new contents are in place, or `path` is exactly as it
// was before (absent or with its old contents) and the temporary file is
// gone. The result says which. An existing file keeps its permission bits,
// and one that the user may not write is refused and left alone, as is
// anything but a regular file (a folder, a device, a fifo, a loop of links);
// a path that is a symbolic link replaces the file the link points to.
//
// The temporary file is "NAME.tmp-PID-N" beside the target (NAME cut to
// its first 220 bytes, so that a name of 255 fits too); a process
// killed while it writes leaves one behind. `removeStaleTemporaries(path)`
// removes those of processes that are gone (those of live processes, this
// one included, stay: they may be writing); the readers of the tape and of
// the settings call it as they read.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// On failure `errno` says why: EISDIR for a folder, EEXIST for anything
// else that is no regular file, or the error of the step that failed.
bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

// That reason in words for a message: "a folder", "not a regular file,
// left as it is", "No space left on device", ...
std::string writeProblem(int error);

void removeStaleTemporaries(const std::string& path);
