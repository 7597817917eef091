/*
 * Shows up to a hundred ranked players under one of three tabs. On opening or at a press on a tab,
 * fetch() finds out whether the list must be sent for. A stored list is drawn by setRank() at
 * once, and one that arrives later reaches the same setRank() through the callback given to
 * RankMgr. setRank() marks the tab and hands the entries to a fixed set of rows, which are filled
 * or hidden but never made anew.
 */
#include "game/ui/PopRank.h"

#include "game/assets/Buttons.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/manager/holdings/EvtMgr.h"
#include "game/ui/DragList.h"
#include "game/ui/GameScreen.h"
#include "game/ui/PopRankObj.h"
#include "game/ui/menus/MenuParts.h"
#include "game/util/Language.h"

namespace pimsy {
namespace {

constexpr Point BOARD_AT{20, 100};
constexpr Point LIST_AT{41, 114};
constexpr Point FIRST_TAB_AT{46, 70};
constexpr double TAB_PITCH = 115;
constexpr Point TAB_LABEL_AT{68, 16};

constexpr std::size_t MAX_ROWS = 100;
constexpr double ROW_MARGIN = 5;
constexpr double ROW_PITCH = 75;
constexpr double SCROLLED_END =
    320; ///< Where the last row ends in the window when the list is scrolled through.

constexpr Point BUBBLE_AT{436, 82};
constexpr Point KEEPER_AT{424, 172};
constexpr Point FRIEND_KEEPER_AT{440, 226};
constexpr double FRIEND_KEEPER_SCALE = 0.8;
constexpr Point TIME_LIMIT_AT{648, 338};
constexpr Point INVITE_AT{636, 250};

struct TabLook {
    std::string_view clip;
    Localized label;
    Localized speech;
};
// Indexed by the value of RankKind and also laid out from left to right, so the order here fixes
// both.
constexpr std::array<TabLook, RANK_KINDS.size()> TABS{{
    {"totalBtn",
     {"전체", "All time"},
     {"하루 수입 역대 최고 기록이에요!\n누르면 그 동물원에 놀러 갈 수 있어요.",
      "Who had the best day of all time?\nTap a keeper to visit their zoo."}},
    {"weekBtn",
     {"주간", "Weekly"},
     {"이번 주 하루 수입 최고 기록이에요!\n누르면 그 동물원에 놀러 갈 수 있어요.",
      "Who had the best day this week?\nTap a keeper to visit their zoo."}},
    {"friendBtn",
     {"친구", "Friends"},
     {"친구를 초대해 보세요!\n연락처의 친구가 함께하면\n보너스 루비를 드려요.",
      "Invite your friends!\nEvery contact who plays\nearns you bonus rubies."}},
}};
constexpr Localized NOBODY{"아직 아무도 없어요", "Nobody here yet"};

} // namespace

PopRank::PopRank(SceneRoot& game, GameScreen& inGame, AppShell& main)
    : Page(Heading::Ranking), _game(game), _inGame(inGame), _main(main),
      _back(addButton(_panel, TOP_RIGHT_BUTTON, Assets::getCommons(), "backBtn")),
      _invite(_panel.addAt<Button>(INVITE_AT, Assets::getCommons().clip("inviteIcon").at(languageFrame()))) {
    addBoard();
    addKeeper();
}

void PopRank::init() {
    show();
    RankMgr& ranks = RankMgr::getInstance();
    // An arriving list brings up its own tab, so a press on a tab that must be fetched need not
    // change anything yet.
    _whileShown += ranks.setRankPop([this](RankKind kind, const RankList& list) { setRank(kind, list); });
    // Needed even though setRank() can rewind: it does so only on a change of tab, and the week's
    // may still be the current one from last time.
    _list->rewind();
    // Also when it must be fetched: should that fail, another tab's rows must not pass for the week's.
    setRank(RankKind::Week, ranks.getRank(RankKind::Week));
    // An empty list may only mean that the week's has not come yet.
    _nobody->visible = false;
    // The answer can be ignored, because the stored list has just been drawn.
    fetch(RankKind::Week);
    armControls();
}

void PopRank::addBoard() {
    const TextureAtlas& commons = Assets::getCommons();
    addPicture(_panel, BOARD_AT, commons, "boardRank");
    for (std::size_t i = 0; i < TABS.size(); ++i) {
        // The tabs stand at x 46, 161 and 276.
        const Point position = FIRST_TAB_AT + Point{TAB_PITCH * static_cast<double>(i), 0};
        _tabs[i] = &addPicture(_panel, position, commons, TABS[i].clip);
        addLabel(_panel, position + TAB_LABEL_AT, 66, 16, TABS[i].label.text());
    }

    _list = &_panel.addAt<DragList>(LIST_AT, DragList::Direction::Vertical, 350, 335);
    // The rows are made once, at y 5, 80, 155 and so on. Entries after the hundredth have no row
    // and are not shown.
    for (std::size_t i = 0; i < MAX_ROWS; ++i)
        _rows.push_back(&_list->content.addAt<PopRankObj>(
            {ROW_MARGIN, ROW_MARGIN + ROW_PITCH * static_cast<double>(i)}, _game));

    // Hangs on the panel and not on the list's content, so it stays in the middle of the window
    // however the list is dragged.
    _nobody = &_panel.addAt<Sprite>(LIST_AT + _list->clipRect->centre());
    addPicture(*_nobody, {0, 40}, commons, "rankEmpty");
    addLabel(*_nobody, {0, 80}, 300, 20, NOBODY.text());
}

void PopRank::addKeeper() {
    const TextureAtlas& commons = Assets::getCommons();
    _keeper = &addPicture(_panel, KEEPER_AT, commons, "pimsy");
    _tip = &addPicture(_panel, BUBBLE_AT, commons, "rankTip");
    _friendBonus = &addPicture(_panel, BUBBLE_AT, commons, "fBonus");
    _speech =
        &centred(_panel.add<TextField>(320, 80, TextStyle{.size = 15, .bold = true, .lineSpacing = 1.3}));

    _timeLimit = &_panel.addAt<Sprite>(TIME_LIMIT_AT);
    addPicture(*_timeLimit, {}, commons, "timeLimit");
    // These words are replaced as soon as selectTab() sets the time that is left.
    _timeLeft =
        &_timeLimit->addAt<TextField>({38, 9}, 76, 24, TextStyle{.size = 12, .color = WHITE}, "남은 시간");
}

void PopRank::armControls() {
    arm(_back, [this] {
        playSound(C_CLICK);
        _game.hidePopup(PopupId::Rank);
    });
    arm(_invite, [this] { _main.sendInviteMsg(); });
    for (const RankKind kind : RANK_KINDS) {
        // Tabs act at the first touch, but rows only at its end, when it is known whether the
        // finger was dragging the list.
        arm(*_tabs[static_cast<int>(kind)], TouchPhase::Began, [this, kind] {
            if (!fetch(kind))
                setRank(kind, RankMgr::getInstance().getRank(kind));
        });
    }
    _armed += _list->arm();
    for (PopRankObj* row : _rows) {
        arm(*row, TouchPhase::Ended, [this, row] {
            // A drag can end on a row too, so only a touch that moved less than TAP_SLOP counts as
            // a tap.
            if (_list->travelled() >= DragList::TAP_SLOP)
                return;
            // The list must not glide on behind the visit.
            _list->stopGlide();
            row->visitHome();
        });
    }
}

bool PopRank::fetch(RankKind kind) {
    RankMgr& ranks = RankMgr::getInstance();
    const bool needed = ranks.chkConn(kind, _inGame.economy().getDayGoldBack());
    if (needed)
        ranks.getMoreRank(kind);
    return needed;
}

void PopRank::setRank(RankKind kind, const RankList& list) {
    // Compared before selectTab() overwrites _nowType. A new list for the tab on show keeps the
    // place to which the player has scrolled.
    if (kind != _nowType)
        _list->rewind();
    selectTab(kind);
    fillRows(list);
}

void PopRank::selectTab(RankKind kind) {
    _nowType = kind;
    for (const RankKind each : RANK_KINDS)
        _tabs[static_cast<int>(each)]->setFrame(each == kind ? 0 : 1);

    const bool friends = kind == RankKind::Friend;
    _keeper->moveTo(friends ? FRIEND_KEEPER_AT : KEEPER_AT);
    _keeper->setScale(friends ? FRIEND_KEEPER_SCALE : 1);
    _friendBonus->visible = _invite.visible = friends;
    _tip->visible = !friends;
    _speech->setText(TABS[static_cast<int>(kind)].speech.text());
    // The two bubbles differ in their pictures, so the middle is taken from the one on show.
    _speech->moveTo((friends ? _friendBonus : _tip)->boundsInParent().centre());
    // The all-time ranking has no end, so only the other two show the time that is left.
    _timeLimit->visible = kind != RankKind::Total;
    _timeLeft->setText(EvtMgr::getInstance().getRankLimitTime());
}

void PopRank::fillRows(const RankList& list) {
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        // The list is in order of rank: entry 0 goes to the first row as rank 1.
        if (i < list.size())
            _rows[i]->init(static_cast<int>(i) + 1, list[i]);
        else
            _rows[i]->init();
    }
    _nobody->visible = list.empty();
    // Set after the rows, because it is worked out from the content's lower edge. With that edge
    // at 755 the limit is 320 - 755 = -435, so the content can move up by 435.
    _list->setLimit(SCROLLED_END - _list->content.bounds().bottom());
}

} // namespace pimsy
