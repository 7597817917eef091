/*
 * Puts a page with a few tips and two buttons over the game. Each init() draws the tips anew and
 * arms the buttons. Both buttons hand control back through continueGame(); the one for the title
 * screen then stops the sound and sends a navigation event. The words are kept in Korean and
 * English, and text() gives the one to show.
 */
#include "game/ui/PopPause.h"

#include "engine/Engine.h"
#include "engine/scene/TextField.h"
#include "game/assets/Assets.h"
#include "game/assets/Buttons.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/GameScreen.h"
#include "game/ui/menus/MenuParts.h"
#include "game/util/Language.h"

namespace pimsy {
namespace {

// Everything stays above the ad strip.
constexpr Point KEEPER_AT{44, 100};
constexpr Point BOARD_AT{274, 80};
constexpr Point TIPS_AT{310, 152};
constexpr Point BACK_AT{672, 136};
constexpr Point HOME_AT{672, 246};
// For the button at (672, 136) the caption starts at (648, 200) and is 112 wide.
constexpr Rect CAPTION{-24, 64, 112, 24}; ///< From its button.

constexpr Localized BACK_CAPTION{"계속하기", "Resume"};
constexpr Localized HOME_CAPTION{"처음 화면", "Title screen"};

// Must not be greater than the number of tips, or drawTips() would have no place to start.
constexpr int TIPS_SHOWN = 3;
// The order matters, because drawTips() takes neighbours: tips that read on from each other, such
// as the first two, stand side by side. Each must still make sense alone, since a draw can begin
// with any but the last two.
constexpr Localized TIPS[] = {
    {"핌지를 업그레이드하면\n걸음이 훨씬 빨라져요.",
     "Upgrade Pimsy and she will get\naround the zoo faster."},
    {"핌지의 레벨이 오르면\n일도 더 빨리 끝내요.", "An upgraded Pimsy also\nfinishes her work sooner."},
    {"하루가 끝나면 시설을 업그레이드해서\n동물원을 키워 보세요.",
     "Between days, upgrade your\nfacilities to grow your zoo."},
    {"새 동물은 동물 관리에서\n분양받을 수 있어요.",
     "Adopt new animals with the\nAnimals button between days."},
    {"일손이 모자라면 매니저, 청소부,\n배달원을 고용하세요.",
     "Too busy? Hire a manager,\na cleaner or a delivery worker."},
    {"루비는 골드로 바꾸거나\n귀한 동물을 분양받는 데 써요.",
     "Swap rubies for gold, or\nspend them on rarer animals."},
    {"동물이 탈출하면\n철창을 들고 가서 잡아 주세요.",
     "When an animal runs away,\npick up the cage and catch it."},
    {"스트레스가 쌓인 동물은\n쓰러지거나 탈출해요.", "Animals under too much\nstress faint or run away."},
    {"동물원을 확장하면\n골드와 경험치를 더 얻어요.", "Open another zoo to earn\nextra gold and experience."},
    {"우리에 쓰레기가 쌓이기 전에\n깨끗이 치워 주세요.", "Sweep the cages before\nthe garbage piles up."},
    {"손님이 즐거우면 입소문이 나서\n더 많은 손님이 찾아와요.",
     "Happy visitors spread the word\nand bring more visitors."},
    {"매일 동물원에 들러 주세요.\n출석 선물로 루비를 드려요.",
     "Drop by every day:\na free ruby is waiting for you."},
    {"하루 매출을 높여서\n랭킹에 이름을 올려 보세요.",
     "Make big sales in a single day\nto climb the rankings."},
    {"게임 데이터를 지우면\n키운 동물원도 사라질 수 있어요.",
     "Take care: deleting the game's\ndata can wipe out your zoo."},
};

std::string drawTips() {
    // With 14 tips the start is one of 14 - 3 + 1 = 12 places, 0 to 11, so the last index read is
    // at most 11 + 2 = 13. The first and the last tip each belong to only one such run, and those
    // in the middle to three.
    const int first = sideRng().below(static_cast<int>(std::size(TIPS)) - TIPS_SHOWN + 1);
    std::string text = TIPS[first].text();
    for (int i = 1; i < TIPS_SHOWN; ++i)
        text += "\n\n" + TIPS[first + i].text();
    return text;
}

// Returns only the button, for the page to arm; the caption stays with the parent and is not
// touched again.
Button& addCaptionedButton(Sprite& parent, Point position, std::string_view clip, const Localized& caption) {
    parent.addAt<TextField>(position + Point{CAPTION.x, CAPTION.y}, CAPTION.width, CAPTION.height,
                            TextStyle{.size = 16, .bold = true}, caption.text());
    return addButton(parent, position, Assets::getCommons(), clip);
}

} // namespace

PopPause::PopPause(GameScreen& screen)
    : Page(Heading::Pause), _screen(screen),
      _back(addCaptionedButton(_panel, BACK_AT, "backBtn", BACK_CAPTION)),
      _home(addCaptionedButton(_panel, HOME_AT, "homeBtn", HOME_CAPTION)) {
    _panel.addAt<Image>(BOARD_AT, Assets::getCommons().frame("boardTip0000"));
    addCaption(_panel, BOARD_AT, Assets::getCommons(), "boardTipTxt");
    _panel.addAt<Image>(KEEPER_AT, Assets::getCommons().frame("pimsy0000"));
    // Added after the board, so that the text is drawn on top of it. The words come with init().
    _tips = &_panel.addAt<TextField>(TIPS_AT, 260, 250,
                                     TextStyle{.size = 15,
                                               .bold = true,
                                               .horizontal = Align::Start,
                                               .vertical = Align::Start,
                                               .lineSpacing = 1.6});
}

void PopPause::init() {
    show();
    _tips->setText(drawTips());
    // Neither button dismisses the page here; both leave the next step to the screen.
    arm(_back, [this] { _screen.continueGame(); });
    arm(_home, [this] { goHome(); });
}

void PopPause::goHome() {
    _screen.continueGame();
    // Comes after continueGame(), so that any sound which going on brings back is stopped as well.
    SoundMgr::getInstance().stopAll();
    dispatchEvent(NavigationEvent(ScreenId::GameToIntro));
}

} // namespace pimsy
