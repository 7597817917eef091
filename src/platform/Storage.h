#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pimsy {

/// The app's private files. A name is one plain file name; any other is refused.
class Storage {
public:
    virtual ~Storage() = default;

    [[nodiscard]] virtual bool exists(std::string_view name) const = 0;
    [[nodiscard]] virtual std::optional<std::string> read(std::string_view name) const = 0;

    /// Replaces the file whole. False when it could not, and the old file is then unharmed.
    [[nodiscard]] virtual bool write(std::string_view name, std::string_view bytes) = 0;
};

/// Small named stores of number lists. A value is on disk by the time the app ends.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    [[nodiscard]] virtual std::optional<std::vector<double>> get(std::string_view store,
                                                                 std::string_view key) const = 0;
    virtual void set(std::string_view store, std::string_view key, const std::vector<double>& value) = 0;
};

} // namespace pimsy
