#include "fuzz/StagedGame.h"
#include "fuzz/Target.h"
#include "game/manager/online/RankMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InGame.h"

namespace pimsy::fuzz {
namespace {

/// Long enough for a popup to open.
constexpr int OPENING_FRAMES = 8;

constexpr std::array START_UP{"verchk", "evt", "attend", "friend"};

struct Ranking {
    std::string_view flag;
    std::string_view tab;
};
constexpr auto RANKINGS = std::to_array<Ranking>(
    {{"rank_week", "weekBtn"}, {"rank_total", "totalBtn"}, {"rank_friend", "friendBtn"}});

/// Sent in the shop phase.
constexpr std::array ACTIONS{Request::RubyInfo,  Request::UState,       Request::Init,    Request::Load,
                             Request::SSave,     Request::SetNick,      Request::AddSlot, Request::Extend,
                             Request::BuyAnimal, Request::RandomAnimal, Request::Gold,    Request::UserUpdt};

class Answers : public Target {
public:
    void feed(std::string_view input) override {
        const std::string_view flag = input.substr(0, input.find('\n'));
        const std::string_view body = input.substr(flag.size());
        const auto ranking = std::ranges::find(RANKINGS, flag, &Ranking::flag);
        const auto action = std::ranges::find(ACTIONS, flag, [](Request type) { return kindOf(type).flag; });
        if (std::ranges::count(START_UP, flag) > 0)
            startUp(flag, body);
        else if (ranking != RANKINGS.end())
            rank(*ranking, body);
        else if (action != ACTIONS.end())
            act(*action, body);
    }

private:
    /// These are asked once a run, so each needs a run of its own.
    void startUp(std::string_view flag, std::string_view body) {
        StagedGame& staged = _staged.emplace(body.size() % 2 == 0 ? "en-US" : "ko-KR");
        staged.serve(flag, body);
        staged.show(OPENING_FRAMES);
        ConnectMgr::getInstance().startConn(Request::Load, 0);
        staged.serve(flag, body);
        engine().backKey.emit();
        staged.show(OPENING_FRAMES);
        _staged.reset();
    }

    void rank(const Ranking& ranking, std::string_view body) {
        StagedGame& staged = started();
        staged.game().dispatchEvent(NavigationEvent(ScreenId::GameToIntro));
        RankMgr::getInstance().init();
        staged.game().showPopup(PopupId::Rank);
        staged.serve(ranking.flag, body);
        staged.tap(ranking.tab);
        staged.serve(ranking.flag, body);
        staged.show();
        staged.tap("slotRank");
        staged.show();
        staged.game().hidePopup(PopupId::Rank);
    }

    void act(Request type, std::string_view body) {
        StagedGame& staged = started();
        ConnectMgr& server = ConnectMgr::getInstance();
        server.startConn(Request::Load, 0);
        staged.serve();
        server.startConn(type, 0);
        staged.serve(kindOf(type).flag, body);

        // What reads the new counts.
        InGame& zoo = staged.game().inGame();
        zoo.updateManage();
        zoo.updateGame();
        staged.show();
        server.startConn(Request::Save, 0);
        staged.serve();
    }

    /// A game that is through its start-up, with no message in the way.
    StagedGame& started() {
        if (!_staged)
            _staged.emplace("en-US").serve();
        if (!_staged->game().message().empty()) {
            _staged->show(OPENING_FRAMES);
            _staged->tap("okBtn_r");
        }
        return *_staged;
    }

    std::optional<StagedGame> _staged;
};

} // namespace

std::unique_ptr<Target> answers() {
    return std::make_unique<Answers>();
}

} // namespace pimsy::fuzz
