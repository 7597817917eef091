// The real server client over the real HTTP client, against the real server and against bad peers.

#include "desktop/net/CurlHttp.h"
#include "engine/Engine.h"
#include "game/net/ClientListeners.h"
#include "server/LocalServer.h"
#include "server/ServerTest.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the flag of each request on its way out.
struct TappedHttp : Http {
    Handle send(HttpRequest request, Completion done) override {
        // Read before the request is moved on. The first form field holds the JSON that carries
        // the flag.
        flags.push_back(parseJson(request.form.at(0).value)["info"]["flag"]);
        return wire.send(std::move(request), std::move(done));
    }
    void finish(const Handle& request, double seconds) override { wire.finish(request, seconds); }

    CurlHttp wire;
    std::vector<std::string> flags;
};

/// One run of the app, as far as the server client.
struct AppRun {
    // The fake platform belongs to the test and outlives the run, so what one run stores is there
    // for the next. Only HTTP is real, and both hosts are the same peer.
    AppRun(FakePlatform& fake, const std::string& host)
        : services{fake.app,     fake.resources, fake.storage, fake.storage,    http,
                   fake.audio,   fake.codec,     fake.font,    fake.identity,   fake.browser,
                   fake.gallery, fake.dialogs,   fake.ads,     fake.offerwalls, fake.push,
                   &fake.device, &fake.tnk,      &fake.adSync, {host, host}} {
        // The spaces and the ampersand show whether the id survives being sent in a form.
        AppInfo::DEVICE_ID = "a device & its id";
        // One object plays all three listeners, so `above` collects whatever the client reports.
        client().setGame(above, above, above);
    }
    // This body runs before the members are destroyed, so the instances go while the services and
    // the engine still exist.
    ~AppRun() { dropInstances(); }

    /// Hands over results until they lead to no further request.
    void settle() {
        // `seen` takes the present count while the former one is compared with it. With one
        // request sent, 0 against 1 enters the loop; if its answer sends another, 1 against 2 goes
        // round again; then 2 against 2 ends it. A run that has sent nothing does not wait at all.
        for (std::size_t seen = 0; std::exchange(seen, http.flags.size()) != http.flags.size();) {
            http.wire.awaitNew(20);
            http.wire.deliver();
        }
    }

    void request(Request type, ConnectMgr::Argument extra = {}) {
        client().startConn(type, std::move(extra));
        settle();
    }

    void startAndPlay() {
        client().chkVersion(above);
        settle();
        // The customer number is looked at only after the version check has settled. Without one
        // the client asks by name, and the answer leads on to the load; with one it loads
        // directly.
        client().getCustno().empty() ? request(Request::UState, "Mopamo") : request(Request::Load, 0);
    }

    // The order counts: `services` is built with `http`, and `engine` with `services` and
    // `random`.
    TappedHttp http;
    Platform services;
    Random random{1};
    Engine engine{services, random, random};
    ClientListeners above;
};

/// Answers every POST as it is told.
struct Peer {
    explicit Peer(httplib::Server::Handler handler) {
        server.Post(".*", std::move(handler));
        // The port is bound before the thread starts, so the address is known at once and no fixed
        // port can be taken already.
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listening = std::jthread([this] { server.listen_after_bind(); });
        // Otherwise a peer dropped at once could be told to stop before it listens, and joining
        // its thread could then block.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Peer() { server.stop(); }

    httplib::Server server;
    std::string url;
    // Declared last, so it is joined first, while `server` still exists. `stop` in the destructor
    // is what lets it return.
    std::jthread listening;
};

class ClientOverHttpTest : public ServerTest {
protected:
    // Each call opens a new server on the same folder, so what a later one knows has come from the
    // disk.
    [[nodiscard]] LocalServer serve() const {
        return LocalServer({.dataDir = dataDir, .secretPrefix = true});
    }

    FakePlatform device;
};

TEST_F(ClientOverHttpTest, ASecondStartFindsTheAccountAndTheSaveThatQuittingWaitedFor) {
    std::string played;
    {
        const LocalServer server = serve();
        AppRun first(device, server.url());
        first.startAndPlay();
        EXPECT_THAT(first.http.flags, ElementsAre("verchk", "evt", "ustate", "init", "load"));
        EXPECT_THAT(first.above.told, ElementsAre("title", "game"));
        EXPECT_EQ(first.above.money.getGold(), 10000);

        first.above.money.setGold(12345);
        first.above.money.setRuby(31); // With the next start's attendance.
        AnimalMgr::getInstance().getItem(59).setLevel(2);
        ItemMgr::getInstance().setItem(GATE, 4);
        GarbageMgr::getInstance().setGarbage(8, 3);
        // Taken after all the changes, as this is the state that both later runs must bring back.
        played = playerState(first.above.money);
        client().startConn(Request::Save, 500);
        // Nothing settles after this, and the run ends at the closing brace, so the save must be
        // through when this call returns.
        client().finishSave();
    }
    const LocalServer server = serve();
    {
        AppRun second(device, server.url());
        second.startAndPlay();
        // No "ustate" here: the customer number came from the device's storage.
        EXPECT_THAT(second.http.flags, ElementsAre("verchk", "evt", "attend", "load"));
        EXPECT_TRUE(client().getAttend());
        EXPECT_EQ(playerState(second.above.money), played);
    }
    // The customer number goes with the files, so the next run has to ask by name again.
    device.storage.files.clear();
    AppRun withoutCustomerFile(device, server.url());
    withoutCustomerFile.startAndPlay();
    // Unlike in the first run there is no "init" between these two: the account was found, not
    // made anew.
    EXPECT_THAT(withoutCustomerFile.http.flags, ElementsAre("verchk", "evt", "ustate", "load"));
    EXPECT_EQ(playerState(withoutCustomerFile.above.money), played);
}

TEST_F(ClientOverHttpTest, TheServerUnderstandsEveryRequestOfTheClient) {
    device.device.phone = "010-1111-2222";
    const LocalServer server = serve();
    AppRun run(device, server.url());
    run.startAndPlay();
    run.above.money.setLevel(50);
    // The score of 300 and the nickname go first of all, and the ranking further down is expected
    // to show both.
    for (const auto& [type, extra] :
         std::vector<std::pair<Request, ConnectMgr::Argument>>{{Request::SSave, 300},
                                                               {Request::SetNick, "핌지"},
                                                               {Request::ReleaseAnimal, {}},
                                                               {Request::AddSlot, {}},
                                                               {Request::BuyAnimal, 20},
                                                               {Request::Extend, 50},
                                                               {Request::Gold, 1},
                                                               {Request::RandomAnimal, "R"},
                                                               {Request::RubyInfo, {}},
                                                               {Request::Week, {}},
                                                               {Request::Total, {}}})
        run.request(type, extra);
    // 30 at the start and 5 for each of the 49 levels gained make 275; the five costs take 113,
    // which leaves 162. A cost that was not taken would show.
    EXPECT_EQ(run.above.money.getRuby(), 30 + 49 * 5 - 8 - 20 - 50 - 10 - 25);

    Json ranking;
    // Connected before the request, because the answer is handed over while `request` settles.
    const Handle listening = client().rankAnswered.connect([&](const Json& answer) { ranking = answer; });
    run.request(Request::Friend);
    EXPECT_EQ(ranking["result"]["rank"][0]["nick"], "핌지");
    EXPECT_EQ(ranking["result"]["rank"][0]["score"], 300);

    // These two do not go through `request`, so they need a `settle` of their own.
    client().chkFriendPresent();
    client().connAdIxo("adixo_view", "com.example", 1, 1);
    run.settle();
    // The list covers the whole run, so it also shows that none of the requests above ended in an
    // error message.
    EXPECT_THAT(run.above.popups, ElementsAre(PopupId::EndCharge));
}

TEST_F(ClientOverHttpTest, ABadPeerEndsInTheRightMessageWithTheStateUnchanged) {
    // A complete answer, whose values would change the player's state if one of the failing cases
    // let it through. Being static, it can be used by the handlers without a capture.
    static const std::string GOOD = R"({"info": {}, "result": {"level": 5, "exp": 5, "gold": 5, "ruby": 5,
        "best": 5, "volume": 5, "extend": 1, "animal": "5"}})";
    const auto saying = [](int status, const std::string& body) {
        return [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        };
    };
    // The body is good, so the status alone has to make this a failure.
    const Peer failing(saying(500, GOOD));
    // Valid JSON with status 200, but with an array, an object and a text where other types
    // belong.
    const Peer wrongTypes(saying(200, R"({"info": [], "result": {"level": {}, "exp": "x"}})"));
    const Peer portalPage(saying(200, "<html>Please log in</html>"));
    const Peer cuttingOff([](const httplib::Request&, httplib::Response& response) {
        // Announces one byte more than it sends and then breaks off. The client holds complete
        // JSON but an incomplete transfer, which must count as a failure.
        response.set_content_provider(GOOD.size() + 1, "application/json",
                                      [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(GOOD.data(), GOOD.size());
                                          return false;
                                      });
    });
    std::promise<void> testOver;
    // Holds each request until the promise is kept at the end of the test. The future is shared
    // because the handler has to be copyable.
    const Peer silent([over = testOver.get_future().share()](const auto&, auto&) { over.wait(); });
    // The peer is gone at the end of this statement, which leaves an address where nobody listens.
    const std::string refusing = Peer(saying(200, GOOD)).url;

    for (const std::string& host :
         {refusing, silent.url, failing.url, cuttingOff.url, portalPage.url, wrongTypes.url}) {
        AppRun run(device, host);
        const std::string before = playerState(run.above.money);
        const auto expectFailure = [&](Request type, PopupId message) {
            client().startConn(type);
            // No answer comes from this peer, so ten seconds' worth of frames are run for the
            // client to give up in.
            if (host == silent.url)
                for (int frame = 0; frame < 10 * FRAME_RATE; ++frame, run.http.wire.deliver())
                    run.engine.frame();
            run.settle();
            // Emptying the list lets the next call start without this message.
            EXPECT_THAT(std::exchange(run.above.popups, {}), ElementsAre(message)) << host;
            EXPECT_FALSE(run.above.loading || client().getSaveFlag());
        };
        expectFailure(Request::Load, PopupId::ConnErr);
        if (host != wrongTypes.url) // A save reads nothing of its answer.
            expectFailure(Request::Save, PopupId::ConnResave);
        EXPECT_EQ(playerState(run.above.money), before);
        EXPECT_THAT(run.above.told, IsEmpty());
    }
    // Lets the held handlers return. Otherwise they would go on waiting while the silent peer is
    // being stopped.
    testOver.set_value();
}

} // namespace
} // namespace pimsy
