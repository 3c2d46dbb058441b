// Replacing a whole file so that it is never seen half written.
//
// `writeFileAtomically(path, bytes)` writes the bytes to a new temporary
// file in the folder of `path`, flushes it to the disk and renames it over
// `path`. Either the new contents are in place, or `path` is exactly as it
// was before (absent or with its old contents) and the temporary file is
// gone. The result says which. An existing file keeps its permission bits,
// and one that the user may not write is refused and left alone;
// a path that is a symbolic link replaces the file the link points to.
#pragma once

#include <cstdint>
#include <span>
#include <string>

bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
