/*
 * Trades rubies and gold for slots, animals, zoos, gold and random grades, on a Progress that the
 * caller passes in. The price comes from the progress, the request or the tables here, and pay()
 * refuses before it takes anything. Nothing is stored here; the caller does that after a normal
 * return, so a Refusal leaves the stored account as it was.
 */
#include "server/Purchases.h"

#include "core/Numbers.h"
#include "core/Random.h"

#include <algorithm>

namespace pimsy::server {
namespace {

constexpr int MAX_SLOTS = 30;
constexpr int GRADES = 5;
constexpr int PARTNER_RUBIES_PER_GRADE = 20;
// Indexed by `extend`: 50 for the first extension, 100 for the second.
constexpr std::array ZOO_RUBIES{50, 100};
constexpr std::size_t MAX_CODE_BYTES = 8;

struct Offer {
    std::string_view code;
    int rubies;
    int gold;
};
constexpr auto OFFERS = std::to_array<Offer>({
    {"G1", 10, 10000},
    {"G2", 30, 31500},
    {"G3", 50, 55000},
    {"G4", 100, 115000},
    {"G5", 300, 360000},
    {"G6", 500, 650000},
});

struct Draw {
    std::string_view code;
    int Progress::*currency;
    int price;
    // Must add up to 100, or drawGrade() could read past the end.
    std::array<int, GRADES> percentByGrade;
};
constexpr auto DRAWS = std::to_array<Draw>({
    {"G", &Progress::gold, 10000, {50, 30, 15, 4, 1}},
    {"R", &Progress::ruby, 25, {0, 0, 60, 30, 10}},
});

void pay(Progress& progress, int Progress::*currency, int price) {
    if (progress.*currency < price)
        throw Refusal(CONFLICT, currency == &Progress::gold ? "not enough gold" : "not enough rubies");
    progress.*currency -= price;
}

template <typename Row, std::size_t N>
const Row& rowOf(const std::array<Row, N>& table, const std::string& code) {
    const auto row = std::ranges::find(table, code, &Row::code);
    if (row == table.end())
        throw Refusal(BAD_REQUEST, "no such offer");
    return *row;
}

} // namespace

void addSlot(Progress& progress, const Envelope&) {
    if (progress.volume >= MAX_SLOTS)
        throw Refusal(CONFLICT, "no more slots");
    // The price is the number of slots already held: going from 6 to 7 costs 6 rubies.
    pay(progress, &Progress::ruby, progress.volume);
    ++progress.volume;
}

void buyAnimal(Progress& progress, const Envelope& envelope) {
    const int price = envelope.number("buyCost", PARTNER_RUBIES_PER_GRADE, GRADES * PARTNER_RUBIES_PER_GRADE);
    // Together with the range this leaves 20, 40, 60, 80 and 100.
    if (price % PARTNER_RUBIES_PER_GRADE != 0)
        throw Refusal(BAD_REQUEST, "buyCost is not the price of a grade");
    // Set before the payment; if pay() throws, the caller discards this changed copy.
    progress.animal() = envelope.text("animal", MAX_SAVE_BYTES);
    pay(progress, &Progress::ruby, price);
}

void extendZoos(Progress& progress, const Envelope& envelope) {
    // Also keeps the index below within the table.
    if (progress.extend >= std::ssize(ZOO_RUBIES))
        throw Refusal(CONFLICT, "no more zoos");
    // A client that is out of date must not be charged more than its player agreed to.
    const int price = ZOO_RUBIES.at(progress.extend);
    if (envelope.number("extendCost") != price)
        throw Refusal(CONFLICT, "extendCost is not the price of the next zoo");
    pay(progress, &Progress::ruby, price);
    ++progress.extend;
}

void exchangeRubies(Progress& progress, const Envelope& envelope) {
    if (envelope.text("cflag", MAX_CODE_BYTES) != "RTG")
        throw Refusal(BAD_REQUEST, "no such exchange");
    const Offer& offer = rowOf(OFFERS, envelope.text("value", MAX_CODE_BYTES));
    pay(progress, &Progress::ruby, offer.rubies);
    progress.gold = addClamped(progress.gold, offer.gold);
}

int drawGrade(Progress& progress, const Envelope& envelope, Random& random) {
    const Draw& draw = rowOf(DRAWS, envelope.text("flag", MAX_CODE_BYTES));
    pay(progress, draw.currency, draw.price);
    int grade = 0;
    // Takes off one share after another until the roll is negative; grades count from 1. For "G",
    // 85 goes to 35, 5 and -10, which is grade 3. Zero must go on, so that "R" skips its empty
    // shares: 0 stays 0 twice, then -60 gives grade 3.
    for (int roll = random.below(100); roll >= 0; ++grade)
        roll -= draw.percentByGrade[grade];
    return grade;
}

} // namespace pimsy::server
