// A virtual X server (Xvfb) of the tests' own, on a display number it picks itself; no server at
// all on a machine without Xvfb, which the tests then skip.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace test_display {

class virtual_display {
public:
    // ends_with_last_client: the server stops once its last client has gone.
    explicit virtual_display(bool ends_with_last_client = false) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            if (ends_with_last_client)
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                       "-terminate", static_cast<char*>(nullptr));
            else
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The server writes its display number and a new line once it takes connections; nothing
        // when it is missing.
        std::string number;
        char c = 0;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (c == '\n' && !number.empty()) name_ = ":" + number;
    }
    virtual_display(const virtual_display&) = delete;
    virtual_display& operator=(const virtual_display&) = delete;
    ~virtual_display() { stop(SIGTERM); }

    // ":N", or empty when no server runs.
    const std::string& name() const { return name_; }

    // Ends the server with the signal (SIGKILL: as a display lost without a word).
    void stop(int signal) {
        if (pid_ <= 0) return;
        kill(pid_, signal);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    std::string name_;
};

}  // namespace test_display
