// Runs the client (or the local server with the client after it) as a process and keeps what it
// printed and how it ended, for the suites that check the binaries themselves.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

namespace Velmo::Testing {

struct ClientRun {
    int Status = -1;
    std::string Output;
};

// `command` goes through the shell with standard error joined to standard output; `onLine` hears
// each line as it comes (a test may change the world the process runs in when it sees one).
inline ClientRun RunProcess(const std::string& command, const std::function<void(const std::string&)>& onLine = nullptr) {
    ClientRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    std::string line;
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        run.Output += buffer.data();
        line += buffer.data();
        if (line.ends_with('\n')) {
            if (onLine) onLine(line);
            line.clear();
        }
    }
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

}  // namespace Velmo::Testing
