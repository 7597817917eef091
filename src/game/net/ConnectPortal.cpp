/*
 * Talks to the portal. `chkVersion` posts the version check on the shared channel, and
 * `applyConfiguration` takes its `result`: a newer version stops the start-up at a popup,
 * otherwise the configuration is announced, the board's address is stored and the `Evt` request
 * follows. `setGame` has to come first, since the start-up uses `_game` without a test.
 * `linkBoard` depends on the stored address and does nothing while it is empty. The promotion log
 * goes straight to HTTP and takes no part in the channel.
 */
#include "game/net/ConnectMgr.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/BuildSettings.h"
#include "game/bridges/TnkBridge.h"
#include "game/events/SceneRoot.h"
#include "game/net/AnswerFlaws.h"
#include "game/net/Links.h"
#include "game/util/AppInfo.h"
#include "platform/Device.h"

#include <nlohmann/json.hpp>

namespace pimsy {
namespace {

constexpr const char* VERSION_PATH = "/minigame/game_action6.php";
constexpr const char* PROMOTION_LOG_PATH = "/minigame/adixo_action.php";
constexpr double QUIT_AFTER_STORE_SECONDS = 1;

} // namespace

void ConnectMgr::chkVersion(TitleListener& intro) {
    _intro = &intro;
    _game->showLoading();
    const Json info{{"flag", "verchk"}, {"pub", AppInfo::GAME_PUB}, {"gid", AppInfo::GAME_ID}};
    const Json value{{"adid", AppInfo::AD_ID},
                     {"iswifi", AppInfo::debug ? "" : TnkBridge::getInstance().isWifi()}};
    post({.flag = "verchk",
          .url = platform().hosts.portal + VERSION_PATH,
          .envelope = _envelope.write(info, value),
          .flaw = flaw::inConfiguration,
          .answered = [this](const Json& answer) { applyConfiguration(answer["result"]); }});
}

void ConnectMgr::applyConfiguration(const Json& result) {
    if (numberAt(result, "version") > AppInfo::GAME_VERSION) {
        _game->showPopup(PopupId::VerErr, *textAt(result, "version"));
        // The start-up ends here, with `configured` not emitted and no `Evt` request sent, so the
        // loading sign that `chkVersion` put up is taken down by hand.
        _game->hideLoading();
        return;
    }
    configured.emit(result);
    _boardUrl = textAt(result, "board_url").value_or(_boardUrl);
    _boardOpen = textAt(result, "board_open").value_or(_boardOpen);
    startConn(Request::Evt);
}

void ConnectMgr::connAdIxo(std::string_view flag, std::string_view package, int rewardType, int rewardCode) {
    const Json info{{"flag", flag},
                    {"uid", AppInfo::DEVICE_ID},
                    {"appid", AppInfo::APP_ID},
                    {"adid", AppInfo::AD_ID},
                    {"gcode", AppInfo::GAME_ID},
                    {"reward_type", rewardType},
                    {"reward_code", rewardCode},
                    {"reward_app", package}};
    // Built apart from `_envelope`, so these keys do not travel with the channel's later requests.
    HttpRequest request =
        envelopePost(platform().hosts.portal + PROMOTION_LOG_PATH, writeJson({{"info", info}}));
    _logLines += platform().http.send(std::move(request), [this](const HttpResult& result) {
        if (result.ok)
            return;
        logLine("the promotion log failed: " + result.error);
        _game->showPopup(PopupId::ConnErr);
    });
}

void ConnectMgr::linkBoard() {
    if (!_boardUrl.empty())
        platform().browser.post(
            _boardUrl, {{"sgcode", std::string(AppInfo::GAME_ID)}, {"app_custno", _customer.custno}});
}

void ConnectMgr::linkMoreGames() {
    platform().browser.open(platform().hosts.portal + "/?LANG=" + AppInfo::LANG);
}

void ConnectMgr::linkMarket() {
    platform().browser.open(storePage(settings::STORE_PAGE, platform().hosts.portal));
    // A second call within the second opens the page again but leaves the running countdown alone.
    if (!_quit.active())
        _quit = delayedCall(QUIT_AFTER_STORE_SECONDS, [this] { _main->metapsExitHandler(); });
}

} // namespace pimsy
