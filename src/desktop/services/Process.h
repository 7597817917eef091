#pragma once

#include "desktop/files/Descriptor.h"

#include <optional>
#include <string>
#include <vector>

namespace pimsy {

/// Another program, started without a shell. It may outlive this object and the game.
class Process {
public:
    enum class Output { Dropped, Kept };

    /// None when the program is not on the path.
    [[nodiscard]] static std::optional<Process> start(std::vector<std::string> command, Output output);
    [[nodiscard]] static bool isInstalled(const std::string& program);

    [[nodiscard]] pid_t id() const { return _id; }

    /// None while it runs; then whether it succeeded.
    [[nodiscard]] std::optional<bool> outcome();

    /// The first few kilobytes that it has written, when its output is kept.
    [[nodiscard]] std::string output() const;

    /// If it still runs, sends it and its children the signal and waits for its end.
    void stop(int signal);

private:
    Process(pid_t id, Descriptor output) : _id(id), _output(std::move(output)) {}

    void collect(int waitOptions);

    pid_t _id;
    Descriptor _output;
    std::optional<bool> _outcome;
};

} // namespace pimsy
