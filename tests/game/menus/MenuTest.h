#pragma once

#include "engine/skeleton/SkeletonFactory.h"
#include "game/assets/Assets.h"
#include "game/net/ClientListeners.h"
#include "game/ui/GameScreen.h"
#include "support/GameTest.h"

namespace pimsy {

/// A game screen that only writes down what the menus ask of it.
struct FakeScreen : ClientListeners, GameScreen {
    Economy& economy() override { return money; }
    [[nodiscard]] int currentZoo() const override { return zoo; }
    [[nodiscard]] bool friFlag() const override { return visiting; }
    [[nodiscard]] const SkeletonFactory& factory2() const override;

    void showPopup(PopupId id, PopupData data = {}) override;
    void showRandom() override { told.emplace_back("showRandom"); }
    void updateManage() override { told.emplace_back("updateManage"); }
    void updateGame() override { told.emplace_back("updateGame"); }
    void updatePopCage(const MyAnimalData&) override {}
    void gotoOtherZoo(int other) override { told.push_back("zoo " + std::to_string(other)); }
    void startShop() override { told.emplace_back("startShop"); }
    void continueGame() override {}

    int zoo = 0;
    bool visiting = false;
    std::vector<int> numbers; ///< The data of the latest message.
    mutable std::optional<SkeletonFactory> figures;
};

/// Menus over a fake game screen, with the real holdings and server client.
class MenuTest : public GameTest {
protected:
    MenuTest();
    ~MenuTest() override;

    template <typename Menu>
    Menu& make() {
        return engine.stage.add<Menu>(screen);
    }

    static MyAnimalData& animal(int code) { return AnimalMgr::getInstance().getItem(code); }
    static ItemMgr& items() { return ItemMgr::getInstance(); }

    /// The pictures and texts on show whose frame name or text starts so, in drawing order.
    [[nodiscard]] std::vector<SceneNode> all(std::string_view start) const;

    /// Each number on show that is set in that digit strip, in drawing order.
    [[nodiscard]] std::vector<int> numbers(std::string_view strip) const;

    /// The message asked for since the last call, if any.
    std::optional<PopupId> message();

    void answer(const Json& result = Json::object());
    [[nodiscard]] Json sent() { return Json::parse(fake.http.last().request.form.at(0).value); }

    FakeScreen screen;
    Economy& money = screen.money;
};

} // namespace pimsy
