#pragma once

#include "core/Json.h"
#include "engine/scene/Image.h"

namespace pimsy {

/// One of our other games on the exit popup. It is empty until its picture has come, and a touch follows its
/// link.
class ExitIcon : public Image {
public:
    /// From an entry of the start-up configuration.
    explicit ExitIcon(const Json& entry);

    Signal<> loaded;

private:
    void load(int retriesLeft);

    std::string _address;
    Handles _activities;
};

} // namespace pimsy
