/*
 * Runs the HTTP client against real servers on the local machine and checks what arrives at either
 * end. Serving listens on a thread of its own, fetch() sends a request and waits for its result,
 * and the tests add the addresses they need to the server. Results reach a callback while finish()
 * runs, and the handle that send() returns keeps the request alive. HTTPS is tested apart, with a
 * certificate made on the spot.
 */
#include "desktop/net/CurlHttp.h"
#include "support/RealTime.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace pimsy {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

/// Serves on a free port for as long as it lives.
class Serving {
public:
    // The port is bound before the thread starts, so its number is known and connections can
    // already queue. Waiting until the server runs keeps an early stop() from coming before there
    // is anything to stop.
    explicit Serving(httplib::Server& server)
        : port(std::to_string(server.bind_to_any_port("127.0.0.1"))), _server(server),
          _thread([&server] { server.listen_after_bind(); }) {
        EXPECT_TRUE(eventually([&] { return server.is_running(); }));
    }
    // Stopping ends the listening loop, after which the thread's own destructor can join it. The
    // server has to outlive this object.
    ~Serving() { _server.stop(); }

    const std::string port;

private:
    httplib::Server& _server;
    std::jthread _thread;
};

HttpResult fetch(CurlHttp& http, const HttpRequest& request) {
    // The starting text shows whether the callback ran at all. The temporary handle lives until
    // finish() returns, so the request is not dropped while it is awaited.
    HttpResult result{.error = "no result"};
    http.finish(http.send(request, [&](const HttpResult& given) { result = given; }), 60);
    return result;
}

httplib::Server::Handler answering(int status, const std::string& body) {
    return [=](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "text/plain");
    };
}

class HttpTest : public testing::Test {
protected:
    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + serving.port + path;
    }

    httplib::Server server;
    Serving serving{server};
    CurlHttp http;
};

TEST_F(HttpTest, QueriesFormsAndFilesArriveIntactAndNeverByWayOfAProxy) {
    // Nothing is expected to answer at this proxy, so a request that went through it would fail.
    const Variable proxy("http_proxy", "http://127.0.0.1:1");
    const Variable exceptions("no_proxy", "");
    httplib::Request seen;
    server.Post("/(my file)?", [&](const httplib::Request& request, httplib::Response&) { seen = request; });
    // Unescaped, the plus would arrive as a space, and the ampersand and equals sign would split
    // the value.
    const std::string awkward = "a+b & c=\"핌지\" 100%";

    ASSERT_TRUE(fetch(http, {url("/my file?r=1"), {{"q", awkward}}, {{"f", awkward}}}).ok);
    EXPECT_EQ(seen.params, (httplib::Params{{"r", "1"}, {"q", awkward}, {"f", awkward}}));

    // The null byte would end a C string, and the line break with two dashes looks like the start
    // of a multipart boundary. The suffix s keeps the bytes after the null.
    const std::string bytes = "\xFF\0\r\n--"s;
    ASSERT_TRUE(fetch(http, {url("/"), {}, {{"f", awkward}}, {{"photo", "me.jpg", "image/jpeg", bytes}}}).ok);
    EXPECT_EQ(seen.get_file_value("f").content, awkward);
    EXPECT_THAT(seen.get_file_value("photo"), testing::FieldsAre("photo", bytes, "me.jpg", "image/jpeg"));
}

TEST_F(HttpTest, OnlyAWholeBoundedAnswerWithAGoodStatusSucceeds) {
    server.Get("/largest", answering(200, std::string(CurlHttp::LARGEST_ANSWER, 'x')));
    server.Get("/larger", answering(200, std::string(CurlHttp::LARGEST_ANSWER + 1, 'x')));
    server.Get("/broken", answering(500, "{}"));
    server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/largest"); });
    server.Get("/local",
               [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });

    // An answer of exactly the largest size passes, even by way of a redirect; one byte more fails
    // below.
    EXPECT_EQ(fetch(http, {url("/moved")}).body.size(), CurlHttp::LARGEST_ANSWER);
    // A redirect to a local file must fail just as a direct request for one does. The query holds
    // a secret because an error text that quoted the address would give it away.
    for (const std::string& bad :
         {url("/larger"), url("/broken"), url("/local"), "file:///etc/passwd"s, "http://127.0.0.1:1/"s}) {
        const HttpResult result = fetch(http, {bad, {{"device", "secret"}}});
        EXPECT_FALSE(result.ok) << bad;
        EXPECT_EQ(result.body, "") << bad;
        EXPECT_THAT(result.error, testing::Not(testing::AnyOf("", "no result", HasSubstr("secret")))) << bad;
    }
}

TEST_F(HttpTest, ASlowRequestHoldsUpNoOtherAndACancelledOneIsNeverHeardOf) {
    std::promise<void> release;
    // The handler waits until the test lets it go. The future is shared because a handler must be
    // copyable.
    server.Get("/slow", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    server.Get("/quick", answering(200, "quick"));
    const Handle slow = http.send({url("/slow")}, [](const HttpResult&) {});
    Handle cancelled = http.send({url("/quick")}, [](const HttpResult&) { ADD_FAILURE(); });
    // The quick answer may already be in by the time the request is cancelled, and even then the
    // callback must not run.
    http.awaitNew(0.2);
    cancelled.reset();

    EXPECT_EQ(fetch(http, {url("/quick")}).body, "quick");
    // Running out of time leaves the request active, so a later finish() can still complete it.
    http.finish(slow, 0.05);
    EXPECT_TRUE(slow.active());
    release.set_value();
    http.finish(slow, 60);
    EXPECT_FALSE(slow.active());
}

TEST(HttpsTest, TheCertificateMustBeTrustedAndNameTheHost) {
    const TempFolder folder;
    const std::string key = folder / "key.pem";
    const std::string certificate = folder / "certificate.pem";
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + certificate;
    ASSERT_EQ(std::system(make.c_str()), 0);
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    server.Get("/", answering(200, "hello"));
    const Serving serving(server);

    CurlHttp ordinary;
    CurlHttp trusting(certificate);
    EXPECT_EQ(fetch(trusting, {"https://127.0.0.1:" + serving.port}).body, "hello");
    // This reaches the same server with a trusted certificate, so the name alone makes it fail.
    EXPECT_THAT(fetch(trusting, {"https://localhost:" + serving.port}).error, HasSubstr("certificate"));
    EXPECT_THAT(fetch(ordinary, {"https://127.0.0.1:" + serving.port}).error, HasSubstr("certificate"));
}

} // namespace
} // namespace pimsy
