#include "files/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A link is followed so that the file it names is replaced, not the link.
std::string resolveTarget(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) return path;
    return resolved;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// The start of the temporary files' names for a file name: the name
// itself, cut where a name of 255 bytes would leave no room for the
// longest ".tmp-PID-N", so that a file of a long name can be replaced too.
std::string temporaryStem(const std::string& name) {
    constexpr std::size_t longestName = 255, longestSuffix = 35;
    return name.substr(0, longestName - longestSuffix);
}

// A fresh name beside the target; O_EXCL makes sure no other file is reused.
int createTemporary(const std::string& target, std::string& tempPath) {
    static unsigned counter = 0;
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string stem = temporaryStem(target.substr(slash == std::string::npos ? 0 : slash + 1));
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%u", long(getpid()), counter++);
        tempPath = folder + stem + suffix;
        int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EBUSY;  // no free name: not to be told as the target's kind
    return -1;
}

// The process id of a temporary file's name "<name>.tmp-PID-N", or 0.
long temporaryOwner(const std::string& entry, const std::string& name) {
    std::string prefix = name + ".tmp-";
    if (entry.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* text = entry.c_str() + prefix.size();
    char* end = nullptr;
    long pid = std::strtol(text, &end, 10);
    if (end == text || *end != '-' || pid <= 0 || text[0] < '0' || text[0] > '9') return 0;
    const char* counter = end + 1;
    std::strtoul(counter, &end, 10);
    if (end == counter || *end != '\0' || counter[0] < '0' || counter[0] > '9') return 0;
    return pid;
}

}  // namespace

void removeStaleTemporaries(const std::string& path) {
    if (path.empty()) return;
    std::string target = resolveTarget(path);
    std::string folder = folderOf(target);
    std::string name = temporaryStem(target.substr(target.find_last_of('/') + 1));
    DIR* entries = opendir(folder.c_str());
    if (!entries) return;
    while (dirent* entry = readdir(entries)) {
        long pid = temporaryOwner(entry->d_name, name);
        if (pid > 0 && kill(pid_t(pid), 0) != 0 && errno == ESRCH) unlink((folder + "/" + entry->d_name).c_str());
    }
    closedir(entries);
}

std::string writeProblem(int error) {
    if (error == EISDIR) return "a folder";
    if (error == EEXIST) return "not a regular file, left as it is";
    return std::strerror(error);
}

bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    std::string target = resolveTarget(path);
    struct stat old;
    bool hadOld = stat(target.c_str(), &old) == 0;
    // Only a regular file is replaced: renaming over a device, a fifo or a
    // folder (or through a loop of links) would take it away from everyone
    // who uses it ("/dev/null" among them, for root).
    if (!hadOld && errno != ENOENT) return false;
    if (hadOld && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EEXIST;
        return false;
    }
    // A file the user cannot write stays as it is, as an in-place write would.
    if (hadOld && access(target.c_str(), W_OK) != 0) return false;  // errno from access

    std::string tempPath;
    int fd = createTemporary(target, tempPath);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes);
    if (ok && hadOld) ok = fchmod(fd, old.st_mode & 07777) == 0;
    if (ok) ok = fsync(fd) == 0;
    if (close(fd) != 0) ok = false;
    if (ok) ok = rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        int error = errno;
        unlink(tempPath.c_str());
        errno = error;
        return false;
    }
    // The rename itself is made durable too; a failure here changes nothing.
    int folder = open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}
