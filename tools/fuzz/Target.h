#pragma once

#include <memory>
#include <string_view>

namespace pimsy::fuzz {

/// A place where bytes from outside enter the game or its server. A fault shows as a crash or an exception.
///
/// For speed, one target takes many inputs in a row. Only one may exist at a time.
class Target {
public:
    virtual ~Target() = default;
    virtual void feed(std::string_view input) = 0;
};

/// Lines: the animal string, three facility strings, three garbage strings. They are visited as another
/// player's zoo, then loaded as one's own and played.
[[nodiscard]] std::unique_ptr<Target> saves();

/// A line that names a request, as in Answers.cpp, and then the answer to it.
[[nodiscard]] std::unique_ptr<Target> answers();

/// A line of "GET" or "POST", a blank and the path, and then a line of NAME=VALUE for each field of the form.
[[nodiscard]] std::unique_ptr<Target> requests();

/// One of the above by its name, which is also that of its folder in cases/. Throws for any other name.
[[nodiscard]] std::unique_ptr<Target> makeTarget(std::string_view name);

} // namespace pimsy::fuzz
