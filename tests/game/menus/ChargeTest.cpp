/*
 * Drives the exchange popup by taps on its pictures and checks what comes out: a message to the
 * player or a request to the fake server. `open` picks the tab and waits before the first tap. The
 * rubies sit in shared holdings, so a test sets them before it taps OK.
 */
#include "game/menus/MenuTest.h"
#include "game/ui/menus/PopCharge.h"

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChargeTest : public MenuTest {
protected:
    void open(ChargeTab tab) {
        charge.init(tab);
        wait(0.3);
    }

    PopCharge& charge = make<PopCharge>();
};

TEST_F(ChargeTest, ExchangesTheSelectedOfferWhenTheRubiesSuffice) {
    money.setRuby(49);
    open(ChargeTab::Gold);
    EXPECT_THAT(numbers("numTxt"),
                ElementsAre(10, 10000, 30, 31500, 50, 55000, 100, 115000, 300, 360000, 500, 650000));
    tap("okBtn0000");
    EXPECT_EQ(message(), PopupId::LinkRubyCharge);
    EXPECT_THAT(fake.http.sent, IsEmpty());

    // The selected offer is the third, 50 rubies for 55000 gold, so 49 is refused and 50 just
    // suffices. The count stays at 50 until the server answers.
    money.setRuby(50);
    tap("okBtn0000");
    EXPECT_EQ(sent()["value"]["value"], "G3");
    EXPECT_EQ(money.getRuby(), 50);
    answer({{"ruby", 30}, {"gold", 1}});

    // From the third offer this arrow leads to the second, whose price is exactly the 30 rubies
    // left.
    tap(all("chargeArrow").at(1).bounds.centre());
    tap("chargeGold0000"); // The tab on show keeps the selection.
    tap("okBtn0000");
    EXPECT_EQ(sent()["value"]["value"], "G2");
    EXPECT_TRUE(charge.isOpen());
}

TEST_F(ChargeTest, AsksForTheRubyCountOnlyWhenClosedOnTheFreeTab) {
    open(ChargeTab::Free);
    EXPECT_TRUE(shows("freeBanner0007"));
    tap("chargeGold0001");
    EXPECT_FALSE(shows("freeBanner0007"));
    tap("cancelBtn0000");
    EXPECT_THAT(fake.http.sent, IsEmpty());

    open(ChargeTab::Gold);
    tap("chargeFree0001");
    tap("okBtn0000");
    EXPECT_EQ(sent()["info"]["flag"], "rubyinfo");
    EXPECT_FALSE(charge.isOpen());
}

} // namespace
} // namespace pimsy
