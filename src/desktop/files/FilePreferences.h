#pragma once

#include "platform/Storage.h"

namespace pimsy {

/// Each store is one JSON file of private storage, written at every change.
class FilePreferences final : public KeyValueStore {
public:
    explicit FilePreferences(Storage& storage) : _storage(storage) {}

    [[nodiscard]] std::optional<std::vector<double>> get(std::string_view store,
                                                         std::string_view key) const override;
    void set(std::string_view store, std::string_view key, const std::vector<double>& value) override;

private:
    Storage& _storage;
};

} // namespace pimsy
