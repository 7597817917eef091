/*
 * Starts the server with its output on a pipe and waits for the first line, which ends in the
 * address. The destructor kills the process unless stop() has already ended it.
 */
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace pimsy {

/// The stand-alone server in a process of its own.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataDir) {
        std::array<int, 2> output{};
        // The server inherits neither end; only the copy that becomes its standard output loses
        // the flag and stays open.
        EXPECT_EQ(pipe2(output.data(), O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        std::string program = SERVER_PROGRAM, folder = "--data-dir=" + dataDir.string();
        // The third element stays null, which ends the argument list.
        const std::array<char*, 3> arguments{program.data(), folder.data()};
        EXPECT_EQ(posix_spawn(&_pid, program.c_str(), &actions, nullptr, arguments.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // Were this end left open, the loop below would wait for ever if the server died before
        // its first line.
        close(output[1]);

        std::string line;
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';)
            line += c;
        close(output[0]);
        EXPECT_THAT(line, testing::StartsWith("listening on http://127.0.0.1:"));
        url = line.substr(line.rfind(' ') + 1);
    }
    ~ServerProcess() { stop(SIGKILL); }

    /// Gives the wait status.
    int stop(int signal) {
        int status = -1;
        // With `_pid` back at 0, a second stop(), as from the destructor, signals nothing and
        // gives -1.
        if (_pid > 0 && kill(_pid, signal) == 0)
            waitpid(std::exchange(_pid, 0), &status, 0);
        return status;
    }

    std::string url;

private:
    pid_t _pid = 0;
};

} // namespace pimsy
