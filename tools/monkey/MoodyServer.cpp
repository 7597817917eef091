/*
 * Answers the game's requests through a real service and spoils some of the answers. For each
 * request, answer() first checks what the game sent, then draws a fault, and only then lets
 * carryOut() reach the accounts, if the fault allows it. Flags remember whether the game may
 * differ from the server after a missed or a false answer, and the checks on gold, experience and
 * refused saves hold back accordingly. stored() asks the service directly and so meets no faults.
 */
#include "monkey/MoodyServer.h"

#include "fuzz/spoil/Spoil.h"
#include "monkey/Chance.h"
#include "monkey/World.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace pimsy::monkey {
namespace {

constexpr const char* ACTION_PATH = "/android/zoo/item_action_v1.1.php";
constexpr std::array START_UP{"verchk", "evt", "attend"};
constexpr std::array RUBBISH{"", "<html>Bad gateway</html>", "null", "[]", "{}", R"({"info": {}})"};
constexpr const char* MAINTENANCE =
    R"({"info": {"svrtime": 1}, "result": [{"type": "check", "desc": "Back soon"}]})";

server::Request asServed(const HttpRequest& request) {
    // std::size counts the closing null, so the search starts at 8, past both slashes. With a host
    // of four letters the path starts at 11. If there is no further slash, the path is empty.
    const std::size_t path = std::min(request.url.find('/', std::size("http://")), request.url.size());
    server::Request served{.path = request.url.substr(path), .origin = request.url.substr(0, path)};
    for (const FormField& field : request.form)
        served.fields[field.name] = field.value;
    for (const FilePart& file : request.files)
        served.fields[file.name] = file.bytes;
    if (!served.fields.empty())
        served.method = server::Request::Method::Post;
    return served;
}

std::string flagOf(const Json& envelope) {
    return textAt(member(envelope, "info"), "flag").value_or("other");
}

void checkOwnership(const Json& envelope) {
    const Json& values = member(envelope, "value");
    for (const char* key : {"animal", "item1", "item2", "item3"})
        if (textAt(values, key).value_or("").ends_with(VISITED_MARK))
            throw std::runtime_error("a visited zoo was saved as the player's own");
}

} // namespace

MoodyServer::MoodyServer(const std::filesystem::path& dataDir, std::uint64_t seed, std::int64_t now,
                         Tally& tally)
    : _random(seed), _service(dataDir, seed), _now(now), _tally(tally) {}

void MoodyServer::answerOn(Wire& wire) {
    // The callback refers to this server and to the wire, so both must exist for as long as it may
    // be called.
    wire.forge = [this, &wire](const HttpRequest& request) { return answer(request, wire); };
}

HttpResult MoodyServer::answer(const HttpRequest& request, Wire& wire) {
    const Json envelope = parseJson(asServed(request).fields["myObject"]);
    const std::string flag = flagOf(envelope);
    ++_tally["requests"][flag];
    if (flag == "load") {
        // Has to come before checkExperience(), whose stored() asks for the account of this
        // number.
        _custno = envelope["info"]["ucode"];
        _answerMissed = false;
    }
    if (flag == "save" || flag == "buyAnimal")
        checkOwnership(envelope);
    if (!_liedAboutAccount)
        checkExperience(envelope);

    const Fault fault = drawFault(flag);
    _spoiltStartUp |= fault != Fault::None && std::ranges::count(START_UP, flag) > 0;
    // Silent and Refused return the same result, but a silent one is given the longest lag that an
    // int can hold.
    wire.lag = fault == Fault::Silent ? std::numeric_limits<int>::max() : _random.below(longestLag + 1);
    switch (fault) {
    case Fault::Refused:
    case Fault::Silent:
        return {.error = "refused"};
    case Fault::Rubbish:
        return {true, anyOf(RUBBISH, _random)};
    case Fault::Maintenance:
        return {true, MAINTENANCE};
    default:
        break;
    }

    HttpResult result = carryOut(request, envelope);
    // The account may have changed by now, so a harmed answer can leave the game behind the server
    // until it loads again.
    _answerMissed |= fault != Fault::None;
    if (fault == Fault::AnswerLost)
        return {.error = "the answer was lost"};
    if (fault == Fault::CutOff)
        result.body.resize(result.body.size() / 2);
    if (fault == Fault::Lie) {
        result.body = spoil(result.body, _random);
        // No method here clears this, so one false answer about the account ends the checks that
        // depend on it for good.
        _liedAboutAccount |= flag == "load" || flag == "charge" || flag == "randomAnimal";
    }
    return result;
}

MoodyServer::Fault MoodyServer::drawFault(const std::string& flag) {
    struct Row {
        Fault fault;
        const char* name;
        int weight;
    };
    static constexpr auto FAULTS = std::to_array<Row>({
        {Fault::Refused, "refused", 3},
        {Fault::Silent, "silent", 1},
        {Fault::AnswerLost, "answer lost", 2},
        {Fault::Rubbish, "rubbish", 2},
        {Fault::CutOff, "cut off", 1},
        {Fault::Lie, "lie", 4},
        {Fault::Maintenance, "maintenance", 4},
    });
    if (!_random.chance(faultChance))
        return Fault::None;
    // A fault that is ruled out below is not drawn again. The weights add up to 17, so even with
    // faultChance at 1 a save goes unharmed in 4 of 17 cases, those of Maintenance.
    const Row& drawn = byWeight(FAULTS, _random);
    // The device would keep a false customer number, and this server could never be well for it again.
    if ((drawn.fault == Fault::Lie && flag == "ustate") ||
        (drawn.fault == Fault::Maintenance && flag != "evt"))
        return Fault::None;
    ++_tally["faults"][drawn.name];
    return drawn.fault;
}

HttpResult MoodyServer::carryOut(const HttpRequest& request, const Json& envelope) {
    const server::Reply reply = _service.handle(asServed(request), _now);
    if (reply.status == server::OK)
        return {true, reply.body};
    // A refused save is a fault of the game unless a false answer may have led to it. Other
    // refusals are only counted, and reach the game as an error.
    if (flagOf(envelope) != "save") {
        ++_tally["refused requests"][flagOf(envelope)];
        return {.error = reply.body};
    }
    if (!_liedAboutAccount)
        throw std::runtime_error("the server refused a save: " + reply.body);
    return {true, R"({"result": {}})"}; // A server that gives out such counts takes them back as well.
}

/// Experience only grows, and only by a day's close, so it shows whether days get lost.
void MoodyServer::checkExperience(const Json& envelope) {
    const std::string flag = flagOf(envelope);
    if (flag == "init") {
        _expSent = 0;
    } else if (flag == "save") {
        // Noted before a fault is drawn, so a save that gets lost counts too. With 40 stored,
        // sending 30 throws. Sending 50 and then loading while 40 is still stored throws as well.
        _expSent = intAt(envelope["value"], "exp");
        if (_expSent < stored("exp"))
            throw std::runtime_error("a save would take the account back to an earlier day");
    } else if (flag == "load" && stored("exp") < _expSent) {
        throw std::runtime_error("a day was given up before its save had arrived");
    }
}

std::optional<int> MoodyServer::agreedGold() {
    return _answerMissed || _liedAboutAccount ? std::nullopt : std::optional(stored("gold"));
}

int MoodyServer::stored(std::string_view count) {
    const Json load{{"info", {{"flag", "load"}, {"ucode", _custno}}}};
    const server::Reply reply =
        _service.handle({server::Request::Method::Post, ACTION_PATH, {{"myObject", load.dump()}}}, _now);
    return intAt(member(parseJson(reply.body), "result"), count);
}

} // namespace pimsy::monkey
