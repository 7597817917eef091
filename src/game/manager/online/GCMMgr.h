#pragma once

#include "core/Handle.h"
#include "core/SingleInstance.h"

#include <optional>
#include <string>
#include <string_view>

namespace pimsy {

/// Registers the device for push messages and tells the game server. The outcome is kept in a file, so that
/// later starts do neither.
class GCMMgr : public SingleInstance<GCMMgr> {
public:
    static const std::string_view GCM_SENDER_ID;

    /// Reads the state file, or registers when there is none.
    void init();

    /// The state follows only when the push service has answered.
    void registerDevice();
    void unregister();

    /// "1" when push is on and "0" when it is off; empty until that is known.
    [[nodiscard]] const std::string& getActive() const { return _active; }

private:
    void registered(const std::string& id);

    /// Keeps and reports the new state.
    void settle(bool on);

    std::string _active;
    std::optional<std::string> _id;
    Handles _listening;
};

} // namespace pimsy
