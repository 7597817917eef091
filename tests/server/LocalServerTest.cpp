/*
 * Tests the server over real HTTP connections: its storage when the process is killed, two servers
 * on one folder, long and broken requests, the secret prefix and failing starts. Most tests first
 * send JOIN, which in a fresh data folder always makes the account ME, and then talk to it through
 * ask(). Since ask() turns every refusal or lost connection into null, loops can simply run until
 * null comes back.
 */
#include "server/LocalServer.h"

#include "ServerTest.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <sys/wait.h>

#include <future>

namespace pimsy {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The `result` of the answer; null when there is none or it is a refusal.
Json ask(const std::string& url, const Json& request) {
    // A new client for each call, so several threads can ask at once without sharing a connection.
    const auto reply = httplib::Client(url).Post(ACTION_PATH, httplib::Params{{"myObject", request.dump()}});
    return reply && reply->status == 200 ? parseJson(reply->body)["result"] : Json();
}

const std::string ME = "1000000001";
const Json JOIN = envelope("ustate", "", {{"id", "me"}, {"nick", "Mopamo"}});

using LocalServerTest = ServerTest;

TEST_F(LocalServerTest, KilledAmidSavesItComesBackWithEveryAnsweredSaveWhole) {
    const auto save = [](int n) {
        // The same number goes into two fields, so a save that was stored only in part would show
        // as a mismatch.
        return envelope("save", ME, saveValue({{"gold", n}, {"gbg3", std::to_string(n)}}));
    };
    std::atomic<int> answered = 0;
    auto server = std::make_unique<ServerProcess>(dataDir);
    ask(server->url, JOIN);
    for (int round = 1; round <= 8; ++round) {
        const int enough = answered + 3 * round;
        // The url is copied, so the thread does not read it through the server pointer. The count
        // rises only after an answer, and the loop ends when the killed server no longer gives
        // one.
        const auto saving = std::async(std::launch::async, [&, url = server->url] {
            while (!ask(url, save(answered + 1)).is_null())
                ++answered;
        });
        while (answered < enough)
            ASSERT_EQ(saving.wait_for(std::chrono::microseconds(250 * round)), std::future_status::timeout);
        server->stop(SIGKILL);
        // After this the count no longer changes and can be compared.
        saving.wait();

        server = std::make_unique<ServerProcess>(dataDir);
        Json loaded = ask(server->url, envelope("load", ME));
        // The kill can fall between storing a save and answering it, so one more than was answered
        // may be there, but never one less.
        EXPECT_THAT(loaded["gold"].get<int>() - answered, testing::AnyOf(0, 1));
        EXPECT_EQ(loaded["gbg3"], loaded["gold"].dump());
    }
    EXPECT_EQ(server->stop(SIGTERM), 0);
    EXPECT_EQ(ServerProcess(dataDir).stop(SIGINT), 0);
}

TEST_F(LocalServerTest, ClientsAtOnceCannotSpendTheSameRubiesTwice) {
    const std::array<LocalServer, 2> sharingOneFolder{LocalServer({dataDir}), LocalServer({dataDir})};
    const std::string& url = sharingOneFolder[0].url();
    ask(url, JOIN);
    // Level 95 brings 94 rewards of 5 rubies on top of the first 30, 500 in all. At 10 rubies for
    // 10000 gold that pays for exactly 50 exchanges.
    ask(url, envelope("save", ME, saveValue({{"level", 95}, {"gold", 0}})));

    std::atomic<int> bought = 0;
    {
        // The threads are joined when this block ends, so the totals below are final.
        std::vector<std::jthread> clients;
        for (int i = 0; i < 6; ++i)
            clients.emplace_back([&, &server = sharingOneFolder[i % 2]] {
                const Json exchange = envelope("charge", ME, {{"cflag", "RTG"}, {"value", "G1"}});
                while (!ask(server.url(), exchange).is_null())
                    ++bought;
            });
    }
    EXPECT_EQ(bought, 50);
    Json loaded = ask(url, envelope("load", ME));
    EXPECT_EQ(loaded["ruby"], 0);
    EXPECT_EQ(loaded["gold"], 500000);
}

TEST_F(LocalServerTest, ItReadsLongFormsAndUploadsAndRefusesBrokenOnes) {
    const LocalServer server({dataDir});
    httplib::Client client(server.url());
    ask(server.url(), JOIN);
    // 5000 numbers of ten digits, with quotes and commas, make about 65000 bytes even before the
    // form encoding.
    const Json manyFriends{
        {"sidx", 0}, {"lcnt", 50}, {"friend", std::vector<std::string>(5000, "1011112222")}};
    EXPECT_TRUE(ask(server.url(), envelope("rank_friend", ME, manyFriends)).contains("rank"));

    // The zero bytes show that the upload is stored by length and not cut off as text.
    const std::string jpeg = "\xff\xd8\xff" + std::string(20000, '\0');
    client.Post("/android/zoo/img_upload.php?nocashe=0.5",
                httplib::MultipartFormDataItems{{"ucode", ME}, {"simg", jpeg, "profile_img", "image/jpeg"}});
    EXPECT_EQ(client.Get("/fileupload/android/zoo/0/" + ME + ".profile_img")->body, jpeg);

    // Even a request that cannot be parsed gets the game's own JSON as its answer. The ASSERT
    // comes first because a missing reply must not be dereferenced.
    const auto expectRefused = [](const httplib::Result& reply, int status) {
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, status);
        EXPECT_EQ(parseJson(reply->body)["info"]["errcode"], "FALSE");
    };
    expectRefused(client.Post(ACTION_PATH, "myObject=%zz%", "application/x-www-form-urlencoded"), 400);
    expectRefused(client.Post(ACTION_PATH, "--x\r\nbroken", "multipart/form-data; boundary=x"), 400);
    expectRefused(client.Post(ACTION_PATH, std::string(600'000, 'x'), "text/plain"), 413);
    expectRefused(client.Delete(ACTION_PATH), 404);
}

TEST_F(LocalServerTest, WithASecretPrefixNothingElseIsServed) {
    const LocalServer server({.dataDir = dataDir, .secretPrefix = true});
    // The last slash divides the address into the host, which the client is made with, and the
    // prefix, which goes into each path.
    const std::size_t prefix = server.url().rfind('/');
    httplib::Client client(server.url().substr(0, prefix));
    EXPECT_EQ(client.Get(server.url().substr(prefix) + "/?LANG=ko")->status, 200);
    EXPECT_EQ(client.Get("/")->status, 404);
    EXPECT_TRUE(ask(server.url().substr(0, prefix), JOIN).is_null());
    // A second server on the same folder gets another prefix.
    EXPECT_FALSE(
        LocalServer({.dataDir = dataDir, .secretPrefix = true}).url().ends_with(server.url().substr(prefix)));
}

TEST_F(LocalServerTest, AStartThatCannotWorkSaysWhy) {
    // Stays alive throughout: it occupies the port for the first case, and its accounts.db is the
    // file below which the second case wants a folder.
    const LocalServer first({dataDir});
    const int port = std::stoi(first.url().substr(first.url().rfind(':') + 1));
    writeFile("damaged/accounts.db", std::string(4096, 'x'));
    const std::vector<std::pair<LocalServer::Options, std::string>> cases{
        {{.dataDir = dataDir, .port = port}, "cannot listen on 127.0.0.1:" + std::to_string(port)},
        {{dataDir / "accounts.db" / "below-a-file"}, "cannot make"},
        {{dataDir / "damaged"}, "not a database"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { LocalServer server(bad.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
}

} // namespace
} // namespace pimsy
