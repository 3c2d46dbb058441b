// Running part of a test in a child process: for faults that must not reach
// the test program itself (a kill, a lowered file size limit, a private
// mount, a changed user). The child sends back a report, "ok" or what went
// wrong; a child that dies without one reports how it died.
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

template <typename Body>
std::string reportFromChild(Body body) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(channel[0]);
        std::string report = body();
        ssize_t ignored = write(channel[1], report.data(), report.size());
        (void)ignored;
        _exit(0);  // no test framework teardown in the child
    }
    close(channel[1]);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return report + " [child killed by signal " + std::to_string(WTERMSIG(status)) + "]";
    return report.empty() ? "no report from the child" : report;
}

// Permissions bind everyone but root, and CI runs as root. Run as root, this
// hands `folder` and all it holds to another user (nobody) and becomes that
// user, for good: call it in a child process. Run as anyone else it changes
// nothing. "" or what went wrong.
inline std::string becomeOrdinaryUser(const std::filesystem::path& folder) {
    if (geteuid() != 0) return "";
    const uid_t nobody = 65534;
    std::error_code error;
    if (chown(folder.c_str(), nobody, nobody) != 0) return "cannot hand the folder over";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (lchown(entry.path().c_str(), nobody, nobody) != 0) return "cannot hand " + entry.path().string() + " over";
    if (error) return "cannot list " + folder.string();
    return setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0 ? "" : "cannot become another user";
}

// Runs `body`, a test's checks, in a child process as an ordinary user who
// owns `folder` (see above). The child prints its failed checks; the test
// fails with them.
template <typename Body>
void checkAsOrdinaryUser(const std::filesystem::path& folder, Body body) {
    std::string report = reportFromChild([&]() -> std::string {
        std::string problem = becomeOrdinaryUser(folder);
        if (!problem.empty()) return problem;
        body();
        std::fflush(stdout);
        return ::testing::Test::HasFailure() ? "a check failed as an ordinary user (see above)" : "ok";
    });
    EXPECT_EQ(report, "ok");
}
