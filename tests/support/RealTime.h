#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace pimsy {

/// Waits for what another thread or program does. The limit only keeps a failing test from hanging.
[[nodiscard]] inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto limit = steady_clock::now() + 90s; !condition(); std::this_thread::sleep_for(5ms))
        if (steady_clock::now() > limit)
            return false;
    return true;
}

/// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : _name(name) {
        if (const char* before = getenv(name))
            _before = before;
        setenv(name, value.c_str(), 1);
    }
    Variable(const Variable&) = delete;
    ~Variable() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _before;
};

} // namespace pimsy
