/*
 * Tracks whether push messages are on, in three places: the value getActive() gives, the private
 * state file and the reports to the game server. A fake push service either answers at once or
 * stays silent until the test emits its event.
 */
#include "AdTest.h"

#include "game/manager/online/GCMMgr.h"

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* STATE_FILE = "com.ixo.Pimsyland.dataGCM";

class PushTest : public AdTest {
protected:
    [[nodiscard]] Texts reports() const {
        Texts queries;
        for (const auto* exchange : requests("http://game/and_gcm/inputUser.php")) {
            queries.emplace_back();
            for (const FormField& field : exchange->request.query)
                queries.back() += "&" + field.name + "=" + field.value;
        }
        return queries;
    }

    static GCMMgr& push() { return GCMMgr::getInstance(); }
};

TEST_F(PushTest, EachChangeIsReportedOnceAndOutlastsTheRun) {
    fake.push.silent = false;
    fake.app.localeName = "ko-KR";
    // The second launch finds the state already stored and sends no second report.
    launch();
    launch();
    EXPECT_EQ(push().getActive(), "1");
    push().unregister();
    // The file holds the active flag and the registration id, divided by a bar.
    EXPECT_EQ(readPrivateString(STATE_FILE), "0|recorded");
    launch();
    EXPECT_EQ(push().getActive(), "0");
    EXPECT_THAT(reports(), ElementsAre("&app=zoo&regId=recorded&LANG=ko&active=Y",
                                       "&app=zoo&regId=recorded&LANG=ko&active=N"));
}

TEST_F(PushTest, TheStateWaitsForTheServiceAndNotForTheDisk) {
    fake.push.silent = true;
    launch();
    fake.push.unregistered.emit();
    EXPECT_EQ(push().getActive(), "");
    EXPECT_FALSE(fake.storage.exists(STATE_FILE));
    EXPECT_THAT(reports(), IsEmpty());

    fake.storage.writable = false;
    fake.push.registered.emit("a:b");
    // The service stays silent, so this request alone changes neither the state nor the reports,
    // even though the registration before it counted without a writable disk.
    push().unregister();
    EXPECT_EQ(push().getActive(), "1");
    EXPECT_THAT(reports(), ElementsAre("&app=zoo&regId=a:b&LANG=en&active=Y"));
}

} // namespace
} // namespace pimsy
