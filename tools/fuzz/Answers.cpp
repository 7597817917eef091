#include "fuzz/StagedGame.h"
#include "fuzz/Target.h"
#include "game/manager/online/RankMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InGame.h"

namespace pimsy::fuzz {
namespace {

/// Long enough for a popup to open.
constexpr int OPENING_FRAMES = 8;

/// When so many taps on OK do not clear the message box, the game is at a dead end.
constexpr int MOST_MESSAGES = 5;

constexpr std::array START_UP{"verchk", "evt", "attend"};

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

class Answers : public Target, TitleListener {
public:
    void feed(std::string_view input) override {
        const std::string_view flag = input.substr(0, input.find('\n'));
        const std::string_view body = input.substr(flag.size());
        const auto ranking = std::ranges::find(RANKINGS, flag, &Ranking::flag);
        const auto action = std::ranges::find(ACTIONS, flag, [](Request type) { return kindOf(type).flag; });
        if (std::ranges::count(START_UP, flag) > 0)
            startUp(flag, body);
        else if (flag == "friend")
            greet(body);
        else if (ranking != RANKINGS.end())
            rank(*ranking, body);
        else if (action != ACTIONS.end())
            act(*action, body);
    }

private:
    void initEvent() override {}

    /// The game starts up once a run, but a run for each input would be ten times slower.
    void startUp(std::string_view flag, std::string_view body) {
        StagedGame& staged = started(body);
        ConnectMgr::getInstance().chkVersion(*this);
        staged.serve(flag, body);
        staged.game().dispatchEvent(NavigationEvent(ScreenId::GameToIntro));
        staged.show();
        ConnectMgr::getInstance().startConn(Request::Load, 0);
        staged.serve();
        engine().backKey.emit();
        staged.show(OPENING_FRAMES);
        engine().backKey.emit();
        staged.tap("xBtnA");
    }

    /// The friends' reward is only asked for on a run's first load.
    void greet(std::string_view body) {
        _staged.reset();
        StagedGame& staged = started(body);
        ConnectMgr::getInstance().startConn(Request::Load, 0);
        staged.serve("friend", body);
        staged.show();
    }

    void rank(const Ranking& ranking, std::string_view body) {
        StagedGame& staged = started(body);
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
        StagedGame& staged = started(body);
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
    StagedGame& started(std::string_view body) {
        for (int taps = 0; _staged && !_staged->game().message().empty(); ++taps) {
            _staged->show(OPENING_FRAMES);
            _staged->tap("okBtn_r");
            if (taps == MOST_MESSAGES)
                _staged.reset();
        }
        if (!_staged)
            _staged.emplace(body.size() % 2 == 0 ? "en-US" : "ko-KR").serve();
        return *_staged;
    }

    std::optional<StagedGame> _staged;
};

} // namespace

std::unique_ptr<Target> answers() {
    return std::make_unique<Answers>();
}

} // namespace pimsy::fuzz
