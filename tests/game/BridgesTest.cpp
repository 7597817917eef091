/*
 * Checks the bridges between the game and its native services. Status codes from the service go
 * through TnkBridge, which passes on the ones it knows as events, and calls the other way must
 * give an empty or false answer when the service pointer is null.
 */
#include "game/bridges/AdSyncBridge.h"
#include "game/bridges/ContactMgr.h"
#include "game/bridges/TnkBridge.h"
#include "support/GameTest.h"

namespace pimsy {
namespace {

using testing::ElementsAre;

using BridgesTest = GameTest;

TEST_F(BridgesTest, OnlyKnownStatusCodesBecomeEvents) {
    std::vector<std::string> seen;
    const Handle listening = TnkBridge::getInstance().events.connect(
        [&](const TnkBridgeEvent& event) { seen.push_back(event.type + " " + event.data); });
    fake.tnk.status.emit("tnkSomethingNew", "1");
    fake.tnk.status.emit("tnkOnClose", "2");
    EXPECT_THAT(seen, ElementsAre("tnkOnClose 2"));
    // getInstance above has already made the one instance, so a second constructor throws.
    EXPECT_THAT([] { TnkBridge second; },
                testing::ThrowsMessage<std::logic_error>(testing::StartsWith("This is a singleton")));
}

TEST_F(BridgesTest, WithoutTheNativeHalfCallsGiveEmptyAnswers) {
    fake.services.tnk = fake.services.adSync = nullptr;
    fake.services.deviceUtilities = nullptr;
    EXPECT_EQ(TnkBridge::getInstance().TnkIncentiveAd(), "");
    AdSyncBridge().list("42");
    ContactMgr& device = ContactMgr::getInstance();
    device.toastMsg("hello");
    device.shareTxt("a", "b", "c");
    EXPECT_TRUE(device.getContactsSimple().empty() && device.getMyPhoneNumber().empty());
    EXPECT_FALSE(device.isInstalledApp("a") || device.isRunningApp("a") || device.startApp("a"));
}

} // namespace
} // namespace pimsy
