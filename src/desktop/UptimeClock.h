#pragma once

#include <cstdint>

namespace pimsy {

/// Milliseconds since it was made, on the system's clock that also counts the time the machine is suspended,
/// since the server's clock runs on while a laptop sleeps. It never goes back.
class UptimeClock {
public:
    UptimeClock();

    [[nodiscard]] std::int64_t milliseconds() const;

private:
    std::int64_t _started;
};

} // namespace pimsy
