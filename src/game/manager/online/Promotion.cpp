/*
 * Finds one app to promote, shows its popup and turns the player's response into a reward.
 * `readyAdIxoPopup` makes the choice through `choose`; a touch of the picture leads to `takeUp`,
 * which sends the player off to install the app or starts it, and sets `_pending`. A later
 * `reward` acts only if `_pending` is set. Paying out returns `_type` to `None`, which keeps
 * `show` away from the popup that is gone.
 */
#include "game/manager/online/Promotion.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/bridges/ContactMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/util/Language.h"

#include <nlohmann/json.hpp>

namespace pimsy {
namespace {

constexpr int INSTALL_CODE = 1;
constexpr int RUN_CODE = 3;
constexpr double PAYOUT_SECONDS = 1; ///< The time that the servers get to credit the rubies.
constexpr Localized REWARDED{"이벤트 보상이 지급되었습니다.", "Event ruby received!"};

bool eligible(const Json& app, std::string_view rewardKey) {
    return textAt(app, rewardKey) == "Y" && (isKorean() || textAt(app, "enActiveYN") == "Y");
}

/// The English picture is optional.
std::string pictureName(const Json& app, const std::string& key) {
    // For `img_big`, a player without Korean gets `img_big_en`, or `img_big` itself when that is
    // absent or empty.
    const std::string english = textAt(app, key + "_en").value_or("");
    return isKorean() || english.empty() ? textAt(app, key).value_or("") : english;
}

} // namespace

void Promotion::readyAdIxoPopup(const Json& configuration, Sprite& root) {
    const Json& apps = member(configuration, "install_applist");
    if (!apps.is_array())
        return;
    const bool clickInstall = textAt(configuration, "install_click") == "TRUE";
    // The whole list is tried for an install before any app is considered for a run, so an install
    // offer at its end beats a run offer at its start.
    for (const Type type : {Type::Install, Type::Run})
        for (const Json& app : apps)
            if (choose(type, app, clickInstall, root))
                return;
}

void Promotion::show() {
    if (_type == Type::None)
        return;
    _popup->init();
    log("adixo_view", static_cast<int>(_type));
}

void Promotion::reward() {
    if (!_pending)
        return;
    if (_type == Type::Install) {
        // Coming back without the app keeps `_pending`, so a later call checks again.
        if (!ContactMgr::getInstance().isInstalledApp(_package))
            return;
        // Logged before `_type` is reset, since `log` sends it.
        log("install_reward", INSTALL_CODE);
    }
    _pending = false;
    _type = Type::None;
    _popup.reset();
    _activities +=
        delayedCall(PAYOUT_SECONDS, [] { ConnectMgr::getInstance().startConn(Request::RubyInfo); });
    ContactMgr::getInstance().toastMsg(REWARDED.text());
}

bool Promotion::choose(Type type, const Json& app, bool clickInstall, Sprite& root) {
    const bool install = type == Type::Install;
    if (!eligible(app, install ? "install_reward" : "run_reward"))
        return false;
    ContactMgr& device = ContactMgr::getInstance();
    _package = textAt(app, "package_name").value_or("");
    const bool installed = device.isInstalledApp(_package);

    // In this mode, having the app is enough.
    if (installed && clickInstall) {
        // Both fields must be set before `reward`, which reads them. No popup is made on this
        // path.
        _type = Type::Install;
        _pending = true;
        reward();
        return true;
    }
    // An install offer needs the app to be absent; a run offer needs it installed but not running.
    if (install ? installed : !installed || device.isRunningApp(_package))
        return false;

    _type = type;
    _installLink = textAt(app, "install_link").value_or("");
    root.attach(_popup.emplace());
    _popup->initData(pictureName(app, install ? "img_big" : "img_run_big"));
    _activities += _popup->pictureTouched.connect([this] { takeUp(); });
    return true;
}

void Promotion::takeUp() {
    if (_type == Type::Install) {
        log("install_click", INSTALL_CODE);
        _pending = true;
        platform().browser.open(_installLink.empty() ? "market://details?id=" + _package : _installLink);
        return;
    }
    _popup->hide();
    // The run counts only if the app could be started.
    if (ContactMgr::getInstance().startApp(_package)) {
        log("run_reward", RUN_CODE);
        _pending = true;
    }
}

void Promotion::log(std::string_view flag, int rewardCode) const {
    ConnectMgr::getInstance().connAdIxo(flag, _package, static_cast<int>(_type), rewardCode);
}

} // namespace pimsy
