#pragma once

#include "core/Json.h"
#include "game/manager/online/AdIxoImage.h"

namespace pimsy {

/// The one app of ours, if any, that this run promotes with rubies for installing or for running it.
/// The portal gets a log of each step, and the game server pays.
class Promotion {
public:
    /// Chooses from the start-up configuration's list, and puts the popup on top of `root`, hidden.
    void readyAdIxoPopup(const Json& configuration, Sprite& root);

    /// Opens the popup, until the reward has been given.
    void show();

    /// Gives the reward if the player has earned it while away.
    void reward();

private:
    /// The values are the log's reward types.
    enum class Type { None = -1, Install = 1, Run = 2 };

    bool choose(Type type, const Json& app, bool clickInstall, Sprite& root);
    void takeUp();
    void log(std::string_view flag, int rewardCode) const;

    Type _type = Type::None;
    std::string _package;
    std::string _installLink;
    bool _pending = false; ///< The player was sent off to install the app, or has launched it.
    std::optional<AdIxoImage> _popup;
    Handles _activities;
};

} // namespace pimsy
