#pragma once

#include <map>
#include <string>
#include <vector>

namespace pimsy {

/// One thing that the game asked of the outside world.
struct Call {
    std::string kind;
    std::map<std::string, std::string> details;
};

class CallLog {
public:
    void record(std::string kind, std::map<std::string, std::string> details = {});

    /// One detail of each call of that kind, in order: `values("sound", "name")`.
    [[nodiscard]] std::vector<std::string> values(const std::string& kind, const std::string& detail) const;
    [[nodiscard]] int count(const std::string& kind) const;

    /// Hands over what was recorded and forgets it.
    std::vector<Call> take();

private:
    std::vector<Call> _calls;
};

} // namespace pimsy
