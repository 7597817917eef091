/*
 * Checks that signals survive changes made by their own listeners, and that a single instance
 * exists once until it is dropped. Listeners are bound to handles, so resetting a handle or
 * destroying the signal in the middle of an emit is the case of interest.
 */
#include "core/Signal.h"
#include "core/SingleInstance.h"

#include <gmock/gmock.h>

namespace pimsy {
namespace {

TEST(Signal, ListenersMayConnectAndDisconnectWhileBeingCalled) {
    Signal<> signal;
    std::string heard;
    Handle first, second, late;
    first = signal.connect([&] {
        // The listener cuts its own connection and still uses its captures afterwards, so the
        // signal must keep it alive until it returns. The second is dropped before its turn, and
        // the late one waits for the next emit.
        first.reset();
        second.reset();
        late = signal.connect([&] { heard += "late "; });
        heard += "first ";
    });
    second = signal.connect([&] { heard += "second "; });

    signal.emit();
    EXPECT_EQ(heard, "first ");
    signal.emit();
    EXPECT_EQ(heard, "first late ");
}

TEST(Signal, MayBeDestroyedByItsOwnListener) {
    auto signal = std::make_unique<Signal<>>();
    Handles handles;
    handles += signal->connect([&] { signal.reset(); });
    handles += signal->connect([] { FAIL() << "called after the signal was gone"; });
    signal->emit();
    EXPECT_FALSE(handles.active());
}

struct Counter : SingleInstance<Counter> {
    int value = 0;
};

TEST(SingleInstance, ExistsOnceUntilDropped) {
    Counter::getInstance().value = 3;
    EXPECT_THAT([] { Counter second; }, testing::ThrowsMessage<std::logic_error>("인스턴스 생성 오류"));
    EXPECT_EQ(Counter::getInstance().value, 3);
    dropInstances();
    EXPECT_EQ(Counter::getInstance().value, 0);
    // The line above made a new instance, which must not reach other tests.
    dropInstances();
}

} // namespace
} // namespace pimsy
