/*
 * Turns the configured list of house ads into a shuffled rotation and shows its banners one at a
 * time. `init` fills the rotation and `show` asks for the current entry's picture; touch and timer
 * start only in `present`, when that picture has come. The timer's `hide` moves `_index` on, so
 * the next `show` has another turn. The handles of one showing are kept in `_showing` and dropped
 * together.
 */
#include "game/manager/online/HouseAdMgr.h"

#include "core/Numbers.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/manager/online/AdPictures.h"
#include "game/util/AppInfo.h"
#include "game/util/IxoUtil.h"
#include "game/util/Language.h"
#include "platform/Device.h"

#include <nlohmann/json.hpp>

namespace pimsy {
namespace {

constexpr AdPictureCache PICTURES{"com.ixo.HouseAd."};
constexpr double DEFAULT_SECONDS = 10;

constexpr Localized ALERT_MESSAGE{"새로운 무료게임을 설치해 볼까요?", "New free game ready. try it now?"};

// Yes comes first in Korean and second in English.
constexpr Localized FIRST_LABEL{"네", "NO"};
constexpr Localized SECOND_LABEL{"아니오", "YES"};

} // namespace

void HouseAdMgr::init(const Json& configuration) {
    _path = textAt(configuration, "housead_path").value_or("");
    _seconds = toInt(numberAt(configuration, "housead_time").value_or(DEFAULT_SECONDS));
    buildRotation(member(configuration, "housead_list"));
    show();
    if (!_rotation.empty() && sideRng().chance(numberAt(configuration, "housealert_prob").value_or(0)))
        showAirAlert();
}

void HouseAdMgr::show() {
    if (_rotation.empty())
        return;
    // The timer of an earlier showing must not end this one.
    _showing.clear();
    visible = true;
    _showing += PICTURES.load(_path, current().img, [this](const FrameRef& picture) { present(picture); });
}

void HouseAdMgr::hide() {
    // The screen hides it as well when the timer has done so already; that must not skip an entry.
    if (!visible)
        return;
    visible = false;
    _showing.clear();
    // With three turns, 2 is followed by 0. There is at least one turn here, as `show` does not
    // set `visible` while the rotation is empty.
    _index = (_index + 1) % _rotation.size();
}

void HouseAdMgr::buildRotation(const Json& list) {
    if (!list.is_array())
        return;
    for (const Json& listed : list) {
        const auto text = [&](std::string_view key) { return textAt(listed, key).value_or(""); };
        if (text("code") == AppInfo::GAME_ID)
            continue;
        // A score of 3 enters the same place three times; 0 or less gives no turn. The place is
        // the size before the push below.
        _rotation.insert(_rotation.end(), std::clamp(intAt(listed, "score"), 0, MAX_SCORE), _entries.size());
        _entries.push_back(
            {{text("code"), text("url")}, text("img"), text(isKorean() ? "title" : "title_e")});
    }
    IxoUtil::shuffle(_rotation, sideRng());
    IxoUtil::shuffle(_rotation, sideRng());
}

void HouseAdMgr::present(const FrameRef& picture) {
    if (!picture)
        return;
    setPicture(picture);
    _showing += on(TouchPhase::Began, [this] { followBanner(); });
    _showing += delayedCall(_seconds, [this] { hide(); });
}

void HouseAdMgr::followBanner() const {
    const HouseAdLink& link = current().link;
    if (link.url.find("market") != std::string::npos)
        link.follow("banner");
    else
        platform().browser.open(link.url + "?LANG=" + AppInfo::LANG);
}

void HouseAdMgr::showAirAlert() {
    const AlertDialog dialog{current().title, ALERT_MESSAGE.text(), FIRST_LABEL.text(), SECOND_LABEL.text()};
    // The link is copied, so the answer concerns the game that was asked about even if the banner
    // has moved on.
    _alert = platform().dialogs.alert(dialog, [link = current().link](int button) {
        if (button == (isKorean() ? 0 : 1))
            link.follow("alert");
    });
}

} // namespace pimsy
