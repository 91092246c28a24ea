#pragma once
// A forked child of a two-process test, reaped on every way out of the test.

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

namespace attrlogtests {

// Waited for until the deadline, then killed.
struct Child {
    using Clock = std::chrono::steady_clock;
    pid_t pid = -1;
    int status = -1;
    bool wait(Clock::time_point deadline) {
        while (pid > 0) {
            pid_t const r = ::waitpid(pid, &status, WNOHANG);
            if (r == pid) {
                pid = -1;
                return true;
            }
            if (r < 0 || Clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        kill();
        return false;
    }
    void kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        pid = -1;
    }
    ~Child() { kill(); }
};

}  // namespace attrlogtests
