// Reading a whole file of bounded size into memory.
//
// `readWholeFile(path, maxSize, bytes)` takes only a regular file (opened
// without waiting, so a fifo cannot block the caller) of at most
// `maxSize` bytes; a folder, a device, a missing or unreadable file gives
// `wholeFileUnreadable`, a larger one `wholeFileTooLarge`, before
// anything is read. `bytes` holds the contents only on `wholeFileRead`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum WholeFile : int { wholeFileRead = 0, wholeFileUnreadable = 1, wholeFileTooLarge = 2 };

WholeFile readWholeFile(const std::string& path, std::size_t maxSize, std::vector<uint8_t>& bytes);

// Why `path` cannot be read as a file of at most `maxSize` bytes, in words
// for a message ("No such file or directory", "a folder", "larger than N
// bytes", ...); "" when nothing is seen wrong. Opens without waiting and
// reads nothing.
std::string fileProblem(const std::string& path, std::size_t maxSize);
