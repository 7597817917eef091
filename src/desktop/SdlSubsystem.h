#pragma once

#include <cstdint>

namespace pimsy {

/// Keeps one of SDL's subsystems running, if it could be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    explicit operator bool() const { return _running; }

private:
    std::uint32_t _flag;
    bool _running;
};

} // namespace pimsy
