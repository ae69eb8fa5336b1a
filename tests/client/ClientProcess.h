// Runs the client (or the local server with the client after it) as a process and keeps what it
// printed and how it ended, for the suites that check the binaries themselves.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace Velmo::Testing {

struct ClientRun {
    int Status = -1;
    std::string Output;
};

// `command` goes through the shell with standard error joined to standard output.
inline ClientRun RunProcess(const std::string& command) {
    ClientRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.Output += buffer.data();
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

}  // namespace Velmo::Testing
