/*
 * Runs the quit question: signals from the ad manager, connected in setMain(), toggle it and
 * deliver its icons. Opening shuffles the icons, blocks the game's touches and refits the panel to
 * the screen at each clock tick; closing gives the touches back and hides the banner. Closing also
 * clears _layout, so the first fit after an opening arranges the panel and asks for the banner
 * anew.
 */
#include "game/ui/PopExit.h"

#include "engine/Engine.h"
#include "engine/scene/MovieClip.h"
#include "game/assets/Assets.h"
#include "game/assets/Buttons.h"
#include "game/events/SceneRoot.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/online/AdMgr.h"
#include "game/ui/ExitIcon.h"
#include "game/util/IxoUtil.h"
#include "game/util/Language.h"

#include <nlohmann/json.hpp>

namespace pimsy {

/// In the popup's own units, from its centre.
struct PopExit::Layout {
    int frame;
    Point size; ///< What has to be on the screen.
    Point question;
    Point cancel; ///< OK is as far to the left.
    Point row;
    BannerPosition banner;
    int bannerOffset;
};

namespace {

constexpr std::size_t MOST_ICONS = 8;
constexpr std::size_t SHOWN_ICONS = 4;
constexpr double ICON_PITCH = 106;

} // namespace

PopExit::PopExit()
    : Popup(STAGE.centre(), 0.7), _frame(_panel.add<MovieClip>(Assets::getAdfree().clip("exitBg"))),
      _question(_panel.add<MovieClip>(Assets::getAdfree().clip("exitTxt"))),
      _ok(addButton(_panel, {}, Assets::getAdfree(), "exitOk")),
      _cancel(addButton(_panel, {}, Assets::getAdfree(), "exitCancel")), _row(_panel.add<Sprite>()),
      _animals(_row.add<Image>(Assets::getAdfree().frame("exitAnimals0000"))) {
    _question.setFrame(languageFrame());
}

void PopExit::setMain(AppShell& main) {
    // Set before the signals are connected, because open() and closePop() call through it.
    _main = &main;
    AdMgr& ads = AdMgr::getInstance();
    _listening += ads.exitToggled.connect([this] { init(); });
    _listening += ads.exitIconsListed.connect([this](const Json& list) { loadIcon(list); });
}

void PopExit::init() {
    visible ? closePop() : open();
}

void PopExit::loadIcon(const Json& list) {
    if (!list.is_array())
        return;
    for (std::size_t i = 0; i < std::min(list.size(), MOST_ICONS); ++i) {
        _icons.push_back(&_row.add<ExitIcon>(list[i]));
        _listening += _icons.back()->loaded.connect([this] { showIcons(); });
    }
    showIcons();
}

void PopExit::open() {
    show();
    fitScreen();
    _whileShown += engine().clockTicked.connect([this] { fitScreen(); });
    // Shuffling changes just the order in the vector; showIcons() has to follow to give the icons
    // their new places.
    IxoUtil::shuffle(_icons, sideRng());
    showIcons();
    _main->touchableGame(false);
    arm(_ok, [this] { _main->metapsExitHandler(); });
    arm(_cancel, [this] {
        playSound(C_CLICK);
        closePop();
    });
    playSound(C_WARN);
}

void PopExit::closePop() {
    dismiss();
    _layout = nullptr;
    AdMgr::getInstance().showMediumAd(false);
    _main->touchableGame(true);
}

// A screen as wide as it is high counts as landscape. The smaller ratio lets the whole layout fit:
// 1200 by 600 gives min(1200 / 800, 600 / 480) = 1.25. An empty viewport keeps the previous fit.
void PopExit::fitScreen() {
    static constexpr Layout PORTRAIT{
        0, {480, 690}, {0, 150}, {150, 280}, {-204, -313}, BannerPosition::MiddleCentre, 0};
    static constexpr Layout LANDSCAPE{
        1, {800, 480}, {0, 53}, {320, 0}, {-203, 143}, BannerPosition::TopCentre, 5};

    const Point screen = engine().viewport;
    if (screen.x <= 0 || screen.y <= 0)
        return;
    const Layout& layout = screen.x < screen.y ? PORTRAIT : LANDSCAPE;
    // Both layouts are static, so their addresses tell them apart, and a tick without a change of
    // layout does not request the banner again.
    if (&layout != _layout)
        arrange(layout);

    // The overlay is stretched with the stage, which is undone here.
    const double scale = std::min(screen.x / layout.size.x, screen.y / layout.size.y);
    _panel.scaleX = scale * STAGE.width / screen.x;
    _panel.scaleY = scale * STAGE.height / screen.y;
}

void PopExit::arrange(const Layout& layout) {
    _layout = &layout;
    _frame.setFrame(layout.frame);
    _question.moveTo(layout.question);
    _ok.moveTo({-layout.cancel.x, layout.cancel.y});
    _cancel.moveTo(layout.cancel);
    _row.moveTo(layout.row);
    AdMgr::getInstance().showMediumAd(true, layout.banner, layout.bannerOffset);
}

// Runs when the list arrives, after each shuffle and whenever a picture loads. Icons sit 106 units
// apart, so the fourth is at 318, and those from the fifth on are hidden. The animals give way
// once one of the shown icons has its picture.
void PopExit::showIcons() {
    _animals.visible = true;
    for (std::size_t place = 0; place < _icons.size(); ++place) {
        ExitIcon& icon = *_icons[place];
        icon.x = ICON_PITCH * static_cast<double>(place);
        icon.visible = place < SHOWN_ICONS;
        if (icon.visible && icon.picture())
            _animals.visible = false;
    }
}

} // namespace pimsy
