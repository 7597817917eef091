/*
 * Feeds requests to the server and checks what must hold after each. The input is text: a request
 * line, then one form field per line. The constructor prepares accounts, and feed loads one of
 * them before and after the request to see what changed. A broken rule is reported by a
 * std::runtime_error. The service lives as long as the target, so an input meets whatever earlier
 * ones left behind.
 */
#include "core/Json.h"
#include "core/Text.h"
#include "fuzz/Target.h"
#include "server/Service.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace pimsy::fuzz {
namespace {

using namespace server;

constexpr std::int64_t NOW = 1'700'000'000;
constexpr const char* ACTION = "POST /android/zoo/item_action_v1.1.php\nmyObject=";

Request readRequest(std::string_view input) {
    const std::vector<std::string> lines = split(input, '\n');
    // Without a blank, find gives npos and npos + 1 is 0, so the whole line becomes the path. A
    // line that does not start with GET counts as a post.
    Request request{.method = lines[0].starts_with("GET") ? Request::Method::Get : Request::Method::Post,
                    .path = lines[0].substr(lines[0].find(' ') + 1),
                    .origin = "http://server"};
    // "a=b=c" gives field a the value "b=c". A line without = becomes both name and value, and a
    // repeated name keeps its last value.
    for (const std::string& line : std::span(lines).subspan(1))
        request.fields[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    return request;
}

class Requests : public Target {
public:
    Requests() {
        std::filesystem::create_directory(_folder / "files");
        std::ofstream(_folder / "files/ad.png") << "picture";
        act(R"({"info": {"flag": "ustate"}, "value": {"id": "first", "nick": "First"}})");
        act(R"({"info": {"flag": "ustate"}, "value": {"id": "second", "nick": "Second"}})");
        act(R"({"info": {"flag": "userupdt", "ucode": "1000000002"}, "value": {"mobile": "01022223333"}})");
    }

    void feed(std::string_view input) override {
        const std::string before = account();
        const Reply reply = _service.handle(readRequest(input), NOW);
        if (reply.status >= FAILED)
            throw std::runtime_error("the server failed");
        if (reply.contentType == "application/json" && !parseJson(reply.body).is_object())
            throw std::runtime_error("the reply is not a JSON object");

        const std::string after = account();
        if (reply.status != OK && after != before)
            throw std::runtime_error("a refused request changed the account");
        for (const char* count : {"gold", "ruby"})
            if (intAt(member(parseJson(after), "result"), count) < 0)
                throw std::runtime_error("the account is in debt");
    }

private:
    std::string act(const std::string& envelope) {
        const Reply reply = _service.handle(readRequest(ACTION + envelope), NOW);
        if (reply.status != OK)
            throw std::runtime_error("a sound request was refused: " + reply.body);
        return reply.body;
    }

    std::string account() { return act(R"({"info": {"flag": "load", "ucode": "1000000001"}})"); }

    // Declared before the service, which is built from its path and must be destroyed first.
    TempFolder _folder;
    Service _service{_folder.path(), 1};
};

} // namespace

std::unique_ptr<Target> requests() {
    return std::make_unique<Requests>();
}

} // namespace pimsy::fuzz
