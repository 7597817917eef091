#pragma once

#include "game/manager/online/RankMgr.h"
#include "game/ui/Page.h"

namespace pimsy {

class DragList;
class GameScreen;
class Image;
class MovieClip;
class PopRankObj;
class TextField;

/// The three rankings, each on its tab. A tap on a row opens that player's zoo; during the visit the panel is
/// only made invisible, so that it comes back as it was.
class PopRank : public Page {
public:
    PopRank(SceneRoot& game, GameScreen& inGame, AppShell& main);

    /// Opens it on the week's tab.
    void init();
    void destroy() { dismiss(); }

private:
    void addBoard();
    void addKeeper();
    void armControls();

    /// Sends for the list if it must be fetched, and says whether it did.
    bool fetch(RankKind kind);
    void setRank(RankKind kind, const RankList& list);
    void selectTab(RankKind kind);
    void fillRows(const RankList& list);

    SceneRoot& _game;
    GameScreen& _inGame;
    AppShell& _main;
    Button& _back;
    Button& _invite;

    std::array<MovieClip*, RANK_KINDS.size()> _tabs{};
    DragList* _list = nullptr;
    std::vector<PopRankObj*> _rows;
    Sprite* _nobody = nullptr; ///< In place of the rows of an empty list.

    Image* _keeper = nullptr;
    Image* _tip = nullptr;
    Image* _friendBonus = nullptr;
    TextField* _speech = nullptr;
    Sprite* _timeLimit = nullptr;
    TextField* _timeLeft = nullptr;

    RankKind _nowType = RankKind::Week;
};

} // namespace pimsy
