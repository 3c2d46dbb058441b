// Running part of a test in a child process: for faults that must not reach
// the test program itself (a kill, a lowered file size limit, a private
// mount, a changed user). The child sends back a report, "ok" or what went
// wrong; a child that dies without one reports how it died.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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
