/*
 * Carries out the game's requests on the accounts. gameAction() parses the envelope and finds its
 * flag in ACTIONS, whose rules share one signature; the invitation and picture calls have entry
 * points of their own. Rules that alter an account work on a copy, mostly through change(), and
 * store it at the end, so a Refusal on the way skips the store. Purchases and draws are left to
 * Purchases, events to Portal.
 */
#include "server/Rules.h"

#include "core/Calendar.h"
#include "core/Nickname.h"
#include "core/Numbers.h"
#include "server/Portal.h"
#include "server/Purchases.h"

#include <algorithm>

namespace pimsy::server {
namespace {

constexpr int MAX_LEVEL = 99;
constexpr int RUBIES_PER_LEVEL = 5;
constexpr int RUBIES_PER_FRIEND = 5;
constexpr int MAX_RANK_ROWS = 100;
constexpr std::size_t MAX_DEVICE_BYTES = 256;
constexpr std::size_t MAX_NAME_BYTES = 64;
constexpr std::size_t MAX_PICTURE_BYTES = 64 * 1024;

// Gives a copy: changes to it are lost unless the caller stores it.
Account customer(const Call& call, const std::string& custno) {
    std::optional<Account> account = call.accounts.byNumber(custno);
    if (!account)
        throw Refusal(NOT_FOUND, "unknown customer");
    return std::move(*account);
}

// Shared by new accounts and setNick(), so both keep to the same rule.
std::string nickname(const Envelope& envelope) {
    std::string nick = envelope.text("nick", MAX_NAME_BYTES);
    if (checkNickname(nick) == NICKNAME_REFUSED)
        throw Refusal(BAD_REQUEST, "nick must be letters, digits and Hangul");
    return nick;
}

// The part of an answer that load() and change() have in common. A key added here reaches both.
Json counts(const Progress& progress) {
    return {{"level", progress.level},  {"exp", progress.exp},   {"gold", progress.gold},
            {"ruby", progress.ruby},    {"best", progress.best}, {"volume", progress.volume},
            {"extend", progress.extend}};
}

/// Applies a rule to the sender's account, and answers with the counts that result.
template <typename Rule>
Reply change(const Call& call, const Envelope& envelope, Rule rule) {
    // The order matters: an unknown customer is refused before the rule runs, and a rule that
    // throws leaves the stored account untouched.
    Account account = customer(call, envelope.ucode());
    rule(account);
    call.accounts.store(account);
    return answer(counts(account.progress));
}

// Taking the purchase as a template argument yields a plain function that fits the ACTIONS table.
template <void (*Buy)(Progress&, const Envelope&)>
Reply purchase(const Call& call, const Envelope& envelope) {
    return change(call, envelope, [&](Account& account) { Buy(account.progress, envelope); });
}

Reply ustate(const Call& call, const Envelope& envelope) {
    const std::string device = envelope.text("id", MAX_DEVICE_BYTES);
    if (device.empty())
        throw Refusal(BAD_REQUEST, "id must not be empty");
    // A known device gets its existing number, and its `nick` is not even read; a new one needs a
    // valid `nick`. So repeating the request does not make a second account.
    const std::optional<Account> known = call.accounts.byDevice(device);
    const std::int64_t custno =
        known ? known->custno : call.accounts.create(device, nickname(envelope)).custno;
    // user_state is 0 for the request that created the account and 1 from then on.
    return answer({{"user_state", known ? 1 : 0}}, {{"ucode", std::to_string(custno)}});
}

Reply init(const Call& call, const Envelope& envelope) {
    // Resets the progress alone. The number, the nickname and the day of the last attendance stay,
    // so starting over does not allow a second attendance on the same day.
    return change(call, envelope, [](Account& account) { account.progress = {}; });
}

Reply load(const Call& call, const Envelope& envelope) {
    const Account account = customer(call, envelope.ucode());
    Json result = counts(account.progress);
    // Puts the saves beside the counts under the same keys that save() reads.
    for (std::size_t i = 0; i < SAVE_KEYS.size(); ++i)
        result[SAVE_KEYS[i]] = account.progress.saves[i];
    result["mobile"] = account.mobile;
    return answer(std::move(result));
}

void recordDay(Progress& progress, int dayGold, std::int64_t week) {
    // A save between days carries no takings, and does not enter the week's ranking.
    if (dayGold == 0)
        return;
    progress.best = std::max(progress.best, dayGold);
    // Compares with scoreIn(week), not with weekBest directly, and does so before progress.week is
    // overwritten.
    progress.weekBest = std::max(progress.scoreIn(week), dayGold);
    progress.week = week;
}

// Level, experience, gold and saves are taken from the client, but rubies are not: they change
// here just through new levels. A bad key half way throws, and the fields already set are dropped
// with the copy.
Reply save(const Call& call, const Envelope& envelope) {
    return change(call, envelope, [&](Account& account) {
        Progress& progress = account.progress;
        progress.level = envelope.number("level", 1, MAX_LEVEL);
        progress.exp = envelope.number("exp");
        progress.gold = envelope.number("gold");
        for (std::size_t i = 0; i < SAVE_KEYS.size(); ++i)
            progress.saves[i] = envelope.text(SAVE_KEYS[i], MAX_SAVE_BYTES);
        recordDay(progress, envelope.number("daygold"), rankingWeek(call.now).start);
        // Pays for a level once, by the highest level reached. From topLevel 10, a save at level
        // 12 gives 2 new levels and 10 rubies, and topLevel becomes 12. A later save at level 8
        // gives max(0, -4), so no rubies, and topLevel stays 12.
        const int newLevels = std::max(0, progress.level - progress.topLevel);
        progress.ruby = addClamped(progress.ruby, newLevels * RUBIES_PER_LEVEL);
        progress.topLevel += newLevels;
    });
}

Reply attend(const Call& call, const Envelope& envelope) {
    const std::int64_t today = dayStart(call.now);
    // A second attendance on the same day is not a Refusal: the reply keeps status 200, with
    // errcode "FALSE" in place of "TRUE" and an empty result.
    if (customer(call, envelope.ucode()).attended == today)
        return answer(Json::object(), {{"errcode", "FALSE"}});
    // One running event of this type is enough; several do not add up. The bonus is 2 rubies
    // instead of 1.
    const bool doubled = std::ranges::any_of(call.portal.events(call.now),
                                             [](const Json& event) { return event["type"] == "attend2"; });
    return change(call, envelope, [&](Account& account) {
        // Stored together with the rubies, so that the check above sees it next time.
        account.attended = today;
        account.progress.ruby = addClamped(account.progress.ruby, doubled ? 2 : 1);
    });
}

// Does without change(), since the answer needs the grade and not the usual counts. The store must
// follow the draw, or the price would not be kept.
Reply randomAnimal(const Call& call, const Envelope& envelope) {
    Account account = customer(call, envelope.ucode());
    const int grade = drawGrade(account.progress, envelope, call.random);
    call.accounts.store(account);
    return answer({{"rand", grade}, {"ruby", account.progress.ruby}, {"gold", account.progress.gold}});
}

Reply rubyInfo(const Call& call, const Envelope& envelope) {
    const std::string custno = envelope.ucode();
    // An empty ucode is answered with 0 rubies and no lookup; an unknown one is still refused.
    return answer({{"ruby", custno.empty() ? 0 : customer(call, custno).progress.ruby}});
}

Reply setNick(const Call& call, const Envelope& envelope) {
    return change(call, envelope, [&](Account& account) { account.nick = nickname(envelope); });
}

Reply setMobile(const Call& call, const Envelope& envelope) {
    return change(call, envelope,
                  [&](Account& account) { account.mobile = envelope.text("mobile", MAX_NAME_BYTES); });
}

Reply events(const Call& call, const Envelope&) {
    // Sends the same moment that the events were chosen by, so the client can compare their dates
    // with the server's clock.
    return answer(call.portal.events(call.now), {{"svrtime", call.now}});
}

// A template argument of ranking(), which makes one table entry for each kind.
enum class Ranking { Total, Week, Friends };

/// Open to a player who has no account yet.
template <Ranking KIND>
Reply ranking(const Call& call, const Envelope& envelope) {
    // A negative start or count is refused, but a count that is too high is just cut: 500 becomes
    // 100.
    const Page page{envelope.number("sidx"), std::min(envelope.number("lcnt"), MAX_RANK_ROWS)};
    const std::int64_t week = rankingWeek(call.now).start;
    // Just the chosen branch is evaluated, so `friend` is required for the friends' ranking alone.
    const std::vector<Account> accounts =
        KIND == Ranking::Total  ? call.accounts.bestEver(page)
        : KIND == Ranking::Week ? call.accounts.bestOfWeek(week, page)
                                : call.accounts.bestFriends(envelope.texts("friend"), week, page);
    Json rows = Json::array();
    for (const Account& account : accounts) {
        const Progress& progress = account.progress;
        // The score is the best day ever in the total ranking, and the best of the current week in
        // the other two.
        Json row{{"custno", account.custno},
                 {"nick", account.nick},
                 {"level", progress.level},
                 {"score", KIND == Ranking::Total ? progress.best : progress.scoreIn(week)},
                 {"extend", progress.extend},
                 {"thumb", ""}};
        // ANIMAL_SAVE is itself included, so rows carry the saves from the first up to that one,
        // and the later ones stay out.
        for (std::size_t i = 0; i <= ANIMAL_SAVE; ++i)
            row[SAVE_KEYS[i]] = progress.saves[i];
        // Among the rankings, just the friends' one gives out `mobile`.
        if (KIND == Ranking::Friends)
            row["mobile"] = account.mobile;
        rows.push_back(std::move(row));
    }
    return answer({{"rank", std::move(rows)}});
}

struct Action {
    std::string_view flag;
    Reply (*rule)(const Call&, const Envelope&);
};
// To add a request, add a row. The flag must match exactly, and the first match wins, so flags
// have to be unique.
constexpr auto ACTIONS = std::to_array<Action>({
    {"ustate", ustate},
    {"init", init},
    {"load", load},
    {"save", save},
    {"attend", attend},
    {"addSlot", purchase<addSlot>},
    {"buyAnimal", purchase<buyAnimal>},
    {"extend", purchase<extendZoos>},
    {"charge", purchase<exchangeRubies>},
    {"randomAnimal", randomAnimal},
    {"rubyinfo", rubyInfo},
    {"setNick", setNick},
    {"userupdt", setMobile},
    {"evt", events},
    {"rank_total", ranking<Ranking::Total>},
    {"rank_week", ranking<Ranking::Week>},
    {"rank_friend", ranking<Ranking::Friends>},
});

// The result refers into the request and must not outlive it.
const std::string& formField(const Request& request, const std::string& name) {
    const auto field = request.fields.find(name);
    if (field == request.fields.end())
        throw Refusal(BAD_REQUEST, name + " is missing");
    return field->second;
}

} // namespace

Reply gameAction(const Call& call) {
    const Envelope envelope(call.request);
    // An envelope without a text flag is already refused in flag(), before the search.
    const auto action = std::ranges::find(ACTIONS, envelope.flag(), &Action::flag);
    if (action == ACTIONS.end())
        throw Refusal(BAD_REQUEST, "unknown flag");
    return action->rule(call, envelope);
}

Reply friendInvite(const Call& call) {
    const Envelope envelope(call.request);
    if (envelope.flag() != "friend")
        throw Refusal(BAD_REQUEST, "unknown flag");
    Account account = customer(call, envelope.ucode());
    // The reward rests on the count that befriend() returns: 3 means 15 rubies.
    const int newFriends = call.accounts.befriend(account.custno, envelope.texts("friend"));
    account.progress.ruby = addClamped(account.progress.ruby, newFriends * RUBIES_PER_FRIEND);
    call.accounts.store(account);
    // `reward` is the new total of rubies, not the gain, and 0 when the count was 0. A sender with
    // 40 rubies and 3 new friends gets 55.
    return answer({{"reward", newFriends > 0 ? account.progress.ruby : 0}});
}

Reply uploadPicture(const Call& call) {
    // Comes first, so a picture for an unknown customer is refused whatever it holds.
    const Account account = customer(call, formField(call.request, "ucode"));
    const std::string& jpeg = formField(call.request, "simg");
    if (jpeg.size() > MAX_PICTURE_BYTES)
        throw Refusal(TOO_LARGE, "the picture is larger than 64 KB");
    // The three bytes that a JPEG file begins with. Nothing after them is examined, so the rest
    // may still be damaged.
    if (!jpeg.starts_with("\xff\xd8\xff"))
        throw Refusal(BAD_REQUEST, "the picture is not a JPEG");
    call.accounts.setPicture(account.custno, jpeg);
    return answer();
}

Reply downloadPicture(const Call& call) {
    // Taken apart as a file path: "/x/42.profile_img" has the stem "42", which is the customer
    // number, and the extension ".profile_img".
    const std::filesystem::path address(call.request.path);
    std::optional<std::string> jpeg = call.accounts.picture(customer(call, address.stem()).custno);
    // The extension is tested after the lookup, so an unknown number is refused as an unknown
    // customer even when the extension is wrong too.
    if (!jpeg || address.extension() != ".profile_img")
        throw Refusal(NOT_FOUND, "no such picture");
    return {OK, std::move(*jpeg), "image/jpeg"};
}

} // namespace pimsy::server
