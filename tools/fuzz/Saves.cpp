/*
 * Loads holdings made from the fuzzer's text into a running game and uses the screens that read
 * them. Each input first visits a host's zoo built from the same lines, then loads them as the
 * player's own, opens the shop, cage and manage popups, and lets the game run on. One game serves
 * all inputs, so popups are dismissed and requests answered along the way.
 */
#include "core/Text.h"
#include "fuzz/StagedGame.h"
#include "fuzz/Target.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/net/SaveKeys.h"
#include "game/screens/InGame.h"
#include "game/ui/GamePopups.h"

#include <nlohmann/json.hpp>

namespace pimsy::fuzz {
namespace {

constexpr std::size_t FIRST_ITEMS = 1;
constexpr std::size_t FIRST_GARBAGE = FIRST_ITEMS + ZOO_NUM;

/// Past the ready sign and the first visitor's arrival.
constexpr int PLAYED_FRAMES = 100;

GamePopups& popupsOf(InGame& zoo) {
    for (DisplayObject* child : zoo.children())
        if (auto* popups = dynamic_cast<GamePopups*>(child))
            return *popups;
    throw std::logic_error("the game screen has no popups");
}

class Saves : public Target {
public:
    Saves() { _staged.serve(); }

    void feed(std::string_view input) override {
        std::vector<std::string> lines = split(input, '\n');
        // Missing lines become empty and extra ones are dropped, so the fixed indexes used below
        // exist.
        lines.resize(FIRST_GARBAGE + ZOO_NUM);

        // Whatever else could vary is taken from the length, which the fuzzer changes freely.
        const auto choice = static_cast<int>(input.size() % 0x10000);
        // A length of 70000 gives the choice 4464. Its remainder picks the zoo, its quotient the
        // item and cage.
        visit(lines, choice % ZOO_NUM);
        load(lines);
        _zoo.gotoOtherZoo(choice % ZOO_NUM);
        browse(choice / ZOO_NUM);
        play();
    }

private:
    void visit(const std::vector<std::string>& lines, int zoo) {
        _staged.game().dispatchEvent(NavigationEvent(ScreenId::GameToIntro));
        _staged.game().visitHome({"Host", 5, {lines[1], lines[2], lines[3]}, lines[0], ZOO_NUM - 1});
        _zoo.gotoOtherZoo(zoo);
        _staged.show();
        _staged.game().hidePopup(PopupId::Rank);
    }

    void load(const std::vector<std::string>& lines) {
        Json result{{"level", 5}, {"exp", 100},  {"gold", 1000}, {"ruby", 10},
                    {"best", 0},  {"volume", 8}, {"extend", 2},  {"animal", lines[0]}};
        for (int zoo = 0; zoo < ZOO_NUM; ++zoo) {
            result[ITEM_KEYS[zoo]] = lines[FIRST_ITEMS + zoo];
            result[GARBAGE_KEYS[zoo]] = lines[FIRST_GARBAGE + zoo];
        }
        ConnectMgr::getInstance().startConn(Request::Load, 0);
        _staged.serve("load", writeJson({{"result", result}}));
    }

    void browse(int choice) {
        GamePopups& popups = popupsOf(_zoo);
        popups.shop.init(static_cast<ItemCode>(choice % MAX_ITEM));
        // Cages count from 1, so the remainder 0 opens cage 1.
        popups.cage.init(choice % CAGE_NUM + 1);
        popups.manage.init();
        _staged.show();
        popups.dismissAll();
    }

    void play() {
        _zoo.endShop();
        _staged.show(PLAYED_FRAMES);
        popupsOf(_zoo).result.settleUnseen();
        _staged.serve();
    }

    // Must come before _zoo, whose initialiser asks this game for its screen.
    StagedGame _staged{"en-US"};
    InGame& _zoo = _staged.game().inGame();
};

} // namespace

std::unique_ptr<Target> saves() {
    return std::make_unique<Saves>();
}

} // namespace pimsy::fuzz
