/*
 * Builds the data that a run plays against: the device description, event and portal JSON,
 * pictures and a database of accounts. Populating writes the files and then adds the other
 * players, while endowing opens the same database and replaces only the progress of the device's
 * own account. Both make accounts' progress in the same way. Every choice draws from the generator
 * passed in, so adding, dropping or moving a draw changes what later draws give for the same seed.
 */
#include "monkey/World.h"

#include "core/Text.h"
#include "desktop/graphics/PngJpegCodec.h"
#include "fuzz/spoil/Spoil.h"
#include "game/manager/holdings/ItemCode.h"
#include "monkey/Chance.h"
#include "server/Accounts.h"

#include <fmt/format.h>

#include <fstream>

namespace pimsy::monkey {
namespace {

// Players are numbered 0 to 7. From number 10 on, the mobile number built in addOtherPlayer would
// be a digit longer.
constexpr int OTHER_PLAYERS = 8;

// The same id stands inside DEVICE, and endow looks up the account by it, so the two must change
// together.
constexpr const char* DEVICE_ID = "monkey";
constexpr const char* DEVICE = R"({"id": "monkey", "phone": "010-0000-0099",
    "installed": ["com.example.installed"],
    "contacts": [{"name": "Friend", "phone": "010-0000-0001"}, {"name": "친구", "phone": "010-0000-0002"}]})";

constexpr const char* EVENTS =
    R"([{"type": "notice", "desc": "Welcome!"}, {"type": "attend2", "data": "2"}])";

// No missing.png is ever written by populate, so the second house ad and the second exit ad name a
// picture that has no file. Of the two packages, one is in DEVICE's installed list and the other
// is not.
constexpr const char* PORTAL = R"({
    "housead_list": [
        {"code": "M1", "url": "market://one", "img": "banner.png", "title": "하나", "title_e": "One", "score": 2},
        {"code": "M2", "url": "http://two", "img": "missing.png", "title": "둘", "title_e": "Two", "score": 1}],
    "housead_time": 5, "housealert_prob": 0.3,
    "full_banner_prob": 0.5, "admob_full_score": 1, "tnk_full_score": 1,
    "admob_exit_house": [{"thumbnail": "/icon.png", "code": "M1", "url": "http://one"},
                         {"thumbnail": "/missing.png", "code": "M2", "url": "http://two"}],
    "install_applist": [
        {"package_name": "com.example.new", "install_reward": "Y", "enActiveYN": "N", "img_big": "big.png"},
        {"package_name": "com.example.installed", "run_reward": "Y", "enActiveYN": "Y", "img_run_big": "big.png"}],
    "board_url": "http://board", "board_open": "true"})";

// Replaces a file that is already there. Binary mode keeps the bytes of a PNG from being altered
// as line ends.
void write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string numbers(int count, int below, Random& random) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(std::to_string(random.below(below)));
    return join(entries, ",");
}

/// The last animal is never owned.
std::string animals(int zoos, double share, Random& random) {
    // Holds two records for each species, side by side, so a record's position tells whose it is
    // and absent animals still need their row of zeros.
    std::vector<std::string> records;
    for (int species = 0; species < SPECIES_NUM; ++species) {
        const bool owned = random.chance(share);
        // Only species that fit the open zoos can be placed, which keeps the zoo number below
        // `zoos`. For the others the second chance is not drawn at all.
        const bool placed = species < zoos * CAGE_NUM && random.chance(0.9);
        const int happy = anyOf(std::array{0, 50, 95, HAPPY_MALE_BABY, HAPPY_FEMALE_BABY}, random);
        // Both records share ownership, place and happiness, but each draws its own level, stress
        // and presence, so a species may have just one of the two.
        for (const double present : {0.9, 0.7}) {
            const int level = 1 + random.below(MAX_ANIMAL_LEVEL);
            const int stress = random.below(MAX_STRESS);
            // Cages count from 1 because 0 means not placed, while zoos count from 0. If a zoo had
            // 10 cages, species 23 would get cage 4 of zoo 2.
            records.push_back(owned && random.chance(present)
                                  ? fmt::format("{},{},{},{},{}", level, stress, happy,
                                                placed ? species % CAGE_NUM + 1 : 0,
                                                placed ? species / CAGE_NUM : 0)
                                  : "0,0,0,0,0");
        }
    }
    // The last record is swapped for an empty one, so the number of records stays the same.
    records.pop_back();
    return join(records, "@") + "@0,0,0,0,0";
}

server::Progress holdings(Random& random) {
    server::Progress zoo;
    // The 2 is listed twice to make it twice as likely as any other level.
    zoo.level = zoo.topLevel = anyOf(std::array{1, 2, 2, 5, 10, 40, 99}, random);
    zoo.exp = zoo.level == 1 ? 0 : 7;
    zoo.gold = anyOf(std::array{0, 12'000, 500'000, 9'999'990}, random);
    zoo.ruby = anyOf(std::array{0, 30, 400, 99'999}, random);
    zoo.volume = anyOf(std::array{8, 20, 29, 30}, random);
    zoo.extend = random.below(ZOO_NUM);
    zoo.best = random.below(20'000);
    // `extend` counts the zoos beyond the first, hence the + 1 here and the <= in the loop below.
    // The share is drawn once for the account, so some own few species and others many.
    zoo.animal() = animals(zoo.extend + 1, random.next(), random);
    for (int index = 0; index <= zoo.extend; ++index) {
        // The bound is drawn once for the whole string, so some zoos hold only small numbers and
        // others reach up to 11.
        zoo.saves[index] = numbers(MAX_ITEM, 1 + random.below(12), random);
        zoo.saves[server::ANIMAL_SAVE + 1 + index] = numbers(CAGE_NUM, 1 + random.below(5), random);
    }
    return zoo;
}

void addOtherPlayer(server::Accounts& accounts, int number, Random& random) {
    server::Account other = accounts.create(fmt::format("other{}", number), fmt::format("Other{}", number));
    other.mobile = fmt::format("0100000000{}", number);
    other.progress = holdings(random);
    for (std::size_t index = 0; index <= server::ANIMAL_SAVE; ++index) {
        std::string& save = other.progress.saves[index];
        // Players with even numbers keep well-formed saves, and those with odd numbers have each
        // save spoilt 30 times over. This comes before the mark is added, so that the mark itself
        // stays whole.
        for (int flaws = number % 2 == 0 ? 0 : 30; flaws > 0; --flaws)
            save = spoil(save, random);
        // In the place of the last animal's zoo, or after the last facility.
        save = (index == server::ANIMAL_SAVE ? save.substr(0, save.rfind(',')) : save) + ",";
        // An animal save ending in "0,0,0,0,0" now ends in "0,0,0,0,424242". If spoiling left no
        // comma, the whole string is kept and the mark follows it.
        save += VISITED_MARK;
    }
    accounts.store(other);
    // Players 0, 3 and 6 get bytes that are no image.
    accounts.setPicture(other.custno, number % 3 == 0 ? "no picture" : blankPicture(50, 50));
}

} // namespace

void populate(const Options& options, Random& random) {
    const std::filesystem::path server = options.serverDir();
    write(options.dataDir / "device.json", DEVICE);
    write(server / "events.json", random.chance(0.3) ? EVENTS : "[]");
    write(server / "portal.json", random.chance(0.7) ? PORTAL : "{}");
    write(server / "files/banner.png", blankPicture(480, 64));
    write(server / "files/icon.png", blankPicture(90, 90));
    write(server / "files/big.png", random.chance(0.5) ? blankPicture(500, 300) : blankPicture(900, 700));

    // The writes above have already created the folder that the database lies in.
    server::Accounts accounts(server / "accounts.db");
    for (int number = 0; number < OTHER_PLAYERS; ++number)
        addOtherPlayer(accounts, number, random);
}

void endow(const Options& options, Random& random) {
    server::Accounts accounts(options.serverDir() / "accounts.db");
    // An account that exists keeps everything but its progress, and one is created only if the
    // device has none.
    const auto known = accounts.byDevice(DEVICE_ID);
    server::Account own = known ? *known : accounts.create(DEVICE_ID, "Monkey");
    own.progress = holdings(random);
    accounts.store(own);
}

std::string blankPicture(int width, int height) {
    return PngJpegCodec().encodePng({width, height, rgb(0x4488cc)});
}

} // namespace pimsy::monkey
