#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pimsy::server {

/// The save strings' names, on the wire and in the database.
inline constexpr std::array SAVE_KEYS{"item1", "item2", "item3", "animal", "gbg1", "gbg2", "gbg3"};
inline constexpr std::size_t ANIMAL_SAVE = 3; ///< Visitors see the strings up to this one.
inline constexpr std::size_t MAX_SAVE_BYTES = 4096;

/// What a data reset erases, at its starting values.
struct Progress {
    int level = 1;
    int topLevel = 1; ///< The highest level that has been rewarded.
    int exp = 0;
    int gold = 10000;
    int ruby = 30;
    int volume = 8; ///< Animal slots.
    int extend = 0; ///< Zoos beyond the first.
    int best = 0;
    int weekBest = 0;
    std::int64_t week = 0; ///< The start of the week that `weekBest` belongs to.
    std::array<std::string, SAVE_KEYS.size()> saves;

    [[nodiscard]] std::string& animal() { return saves[ANIMAL_SAVE]; }
    [[nodiscard]] int scoreIn(std::int64_t weekStart) const { return week == weekStart ? weekBest : 0; }
};

struct Account {
    std::int64_t custno = 0;
    std::string nick;
    std::string mobile;
    std::int64_t attended = 0; ///< The start of the last day of attendance.
    Progress progress;
};

/// Part of a ranking: `count` accounts from position `start`.
struct Page {
    int start;
    int count;
};

/// The accounts, in one SQLite file. A committed transaction is on disk.
class Accounts {
public:
    explicit Accounts(const std::filesystem::path& file);

    /// Undone unless it is committed.
    [[nodiscard]] SQLite::Transaction begin();

    [[nodiscard]] std::optional<Account> byNumber(const std::string& custno);
    [[nodiscard]] std::optional<Account> byDevice(const std::string& device);
    [[nodiscard]] Account create(const std::string& device, const std::string& nick);
    void store(const Account& account);

    [[nodiscard]] std::vector<Account> bestEver(Page page);
    [[nodiscard]] std::vector<Account> bestOfWeek(std::int64_t week, Page page);
    [[nodiscard]] std::vector<Account> bestFriends(const std::vector<std::string>& mobiles, std::int64_t week,
                                                   Page page);

    /// Notes the other accounts with these phone numbers as friends, and counts those that are new.
    [[nodiscard]] int befriend(std::int64_t custno, const std::vector<std::string>& mobiles);

    [[nodiscard]] std::optional<std::string> picture(std::int64_t custno);
    void setPicture(std::int64_t custno, const std::string& jpeg);

private:
    SQLite::Database _db;
};

} // namespace pimsy::server
