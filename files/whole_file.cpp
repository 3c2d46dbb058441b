/*
 * Both functions accept the same thing, a regular file of at most `maxSize` bytes that opens for
 * reading. One delivers the contents, the other puts a refusal into words. They share no state:
 * `fileProblem` looks at the path afresh, so its answer describes the file as it is then.
 */
#include "files/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

WholeFile readWholeFile(const std::string& path, std::size_t maxSize, std::vector<uint8_t>& bytes) {
    bytes.clear();
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return wholeFileUnreadable;
    // From here the stream owns `fd` and `fclose` closes it; only when `fdopen` fails must it be
    // closed by hand.
    std::FILE* file = fdopen(fd, "rb");
    if (!file) {
        close(fd);
        return wholeFileUnreadable;
    }
    struct stat info;
    WholeFile result = wholeFileRead;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))
        result = wholeFileUnreadable;
    else if (std::size_t(info.st_size) > maxSize)
        result = wholeFileTooLarge;
    if (result == wholeFileRead) {
        // One byte more than its size, to see a file that grew meanwhile.
        bytes.resize(std::size_t(info.st_size) + 1);
        std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
        // With `maxSize` 10 and a file of 10 bytes, 11 are asked for: 10 back are kept, 11 mean it
        // grew past the limit.
        if (std::ferror(file)) result = wholeFileUnreadable;
        else if (got > maxSize) result = wholeFileTooLarge;
        bytes.resize(result == wholeFileRead ? got : 0);
    }
    std::fclose(file);
    return result;
}

std::string fileProblem(const std::string& path, std::size_t maxSize) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "a folder";
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    if (std::uintmax_t(info.st_size) > maxSize) return "larger than " + std::to_string(maxSize) + " bytes";
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    close(fd);
    return "";
}
