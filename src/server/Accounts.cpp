/*
 * Keeps the players' accounts, friendships and pictures in SQLite. Queries go through `prepare`,
 * and account rows come back through `all`, which fills whole `Account` values. `forEachColumn` is
 * the one list that ties columns to fields, for reading and writing alike. Since `store` writes
 * back every column on that list, a read, its change and the `store` belong inside one transaction
 * from `begin`, or a write made in between is lost.
 */
#include "server/Accounts.h"

#include "core/Json.h"

#include <SQLiteCpp/Statement.h>
#include <nlohmann/json.hpp>

namespace pimsy::server {
namespace {

// How long a statement waits for another connection's lock before it throws.
constexpr int BUSY_TIMEOUT_MS = 3000;

// In WAL mode, only FULL syncs the log at each commit, which is what puts a committed transaction
// on disk. The tables are created only if absent, so a new column here does not reach an existing
// file.
constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS account (
        custno INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE, nick TEXT, mobile TEXT, attended INTEGER,
        level INTEGER, top_level INTEGER, exp INTEGER, gold INTEGER, ruby INTEGER, volume INTEGER,
        extend INTEGER, best INTEGER, week_best INTEGER, week INTEGER,
        item1 TEXT, item2 TEXT, item3 TEXT, animal TEXT, gbg1 TEXT, gbg2 TEXT, gbg3 TEXT);
    CREATE TABLE IF NOT EXISTS friendship (custno INTEGER, friend INTEGER, PRIMARY KEY (custno, friend));
    CREATE TABLE IF NOT EXISTS picture (custno INTEGER PRIMARY KEY, jpeg BLOB NOT NULL);
)";

/// Calls `visit` with the name and the field of each column that a request can change.
void forEachColumn(auto& account, auto visit) {
    // `custno` and `device` are left out because they identify the account. A name here must match
    // a column in the schema, and the save keys serve as column names as they are.
    auto& progress = account.progress;
    visit("nick", account.nick);
    visit("mobile", account.mobile);
    visit("attended", account.attended);
    visit("level", progress.level);
    visit("top_level", progress.topLevel);
    visit("exp", progress.exp);
    visit("gold", progress.gold);
    visit("ruby", progress.ruby);
    visit("volume", progress.volume);
    visit("extend", progress.extend);
    visit("best", progress.best);
    visit("week_best", progress.weekBest);
    visit("week", progress.week);
    for (std::size_t i = 0; i < SAVE_KEYS.size(); ++i)
        visit(SAVE_KEYS[i], progress.saves[i]);
}

// Binds the parameters from left to right, starting at 1, as SQLite numbers its placeholders.
SQLite::Statement prepare(SQLite::Database& db, const char* sql, const auto&... parameters) {
    SQLite::Statement statement(db, sql);
    int index = 0;
    (statement.bind(++index, parameters), ...);
    return statement;
}

// Takes the statement by value, so it is finalized on return and holds no read open. A NULL column
// reads as 0 or as an empty string.
std::vector<Account> all(SQLite::Statement rows) {
    std::vector<Account> accounts;
    while (rows.executeStep()) {
        Account& account = accounts.emplace_back();
        account.custno = rows.getColumn("custno").getInt64();
        forEachColumn(account, [&rows]<typename Field>(const char* name, Field& field) {
            if constexpr (std::is_integral_v<Field>)
                field = static_cast<Field>(rows.getColumn(name).getInt64());
            else
                field = rows.getColumn(name).getString();
        });
    }
    return accounts;
}

// Reads every row before it keeps one, so it suits lookups by a unique column.
std::optional<Account> first(SQLite::Statement rows) {
    std::vector<Account> accounts = all(std::move(rows));
    return accounts.empty() ? std::nullopt : std::optional(std::move(accounts.front()));
}

} // namespace

Accounts::Accounts(const std::filesystem::path& file)
    : _db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS) {
    _db.exec(SCHEMA);
}

SQLite::Transaction Accounts::begin() {
    // Immediate, so that a second process on the same file cannot write between our read and our write.
    return SQLite::Transaction(_db, SQLite::TransactionBehavior::IMMEDIATE);
}

std::optional<Account> Accounts::byNumber(const std::string& custno) {
    auto account = first(prepare(_db, "SELECT * FROM account WHERE custno = ?", custno));
    // SQLite also finds a number by its other spellings, such as "1.000000001e9".
    return account && std::to_string(account->custno) == custno ? account : std::nullopt;
}

std::optional<Account> Accounts::byDevice(const std::string& device) {
    return first(prepare(_db, "SELECT * FROM account WHERE device = ?", device));
}

// In an empty table `max` is NULL, so the first account gets 1000000000 + 1 = 1000000001. A device
// that already has an account breaks the UNIQUE rule and throws.
Account Accounts::create(const std::string& device, const std::string& nick) {
    prepare(
        _db,
        "INSERT INTO account (custno, device) SELECT coalesce(max(custno), 1000000000) + 1, ? FROM account",
        device)
        .exec();
    // `custno` is the INTEGER PRIMARY KEY and therefore the rowid. The insert left the other
    // columns NULL, and `store` fills them with the defaults of `Account` and `Progress`.
    const Account account{.custno = _db.getLastInsertRowid(), .nick = nick};
    store(account);
    return account;
}

void Accounts::store(const Account& account) {
    std::string sql = "UPDATE account SET ";
    forEachColumn(account, [&sql](const char* name, const auto&) { sql.append(name).append(" = ?,"); });
    // Drops the comma after the last column.
    sql.pop_back();
    SQLite::Statement update(_db, sql + " WHERE custno = ?");
    int index = 0;
    // The second walk visits the fields in the same order as the first, so each value meets its
    // own placeholder. The number for WHERE comes last.
    forEachColumn(account, [&](const char*, const auto& field) { update.bind(++index, field); });
    update.bind(++index, account.custno);
    update.exec();
}

// Equal scores are ordered by number, so that pages neither repeat nor skip an account while the
// scores stand still.
std::vector<Account> Accounts::bestEver(Page page) {
    return all(prepare(_db, "SELECT * FROM account ORDER BY best DESC, custno LIMIT ? OFFSET ?", page.count,
                       page.start));
}

std::vector<Account> Accounts::bestOfWeek(std::int64_t week, Page page) {
    return all(
        prepare(_db, "SELECT * FROM account WHERE week = ? ORDER BY week_best DESC, custno LIMIT ? OFFSET ?",
                week, page.count, page.start));
}

// The numbers travel as one JSON array, so a list of any length needs a single placeholder. A
// friend whose score belongs to another week stays in the list but ranks as 0, as in `scoreIn`.
std::vector<Account> Accounts::bestFriends(const std::vector<std::string>& mobiles, std::int64_t week,
                                           Page page) {
    return all(
        prepare(_db,
                "SELECT * FROM account WHERE mobile != '' AND mobile IN (SELECT value FROM json_each(?)) "
                "ORDER BY iif(week = ?, week_best, 0) DESC, custno LIMIT ? OFFSET ?",
                writeJson(mobiles), week, page.count, page.start));
}

// A pair already noted is ignored and not counted, so the change count from `exec` is the number
// of new friends. Only the direction from `custno` to the friend is stored.
int Accounts::befriend(std::int64_t custno, const std::vector<std::string>& mobiles) {
    return prepare(_db,
                   "INSERT OR IGNORE INTO friendship SELECT ?1, custno FROM account "
                   "WHERE custno != ?1 AND mobile != '' AND mobile IN (SELECT value FROM json_each(?2))",
                   custno, writeJson(mobiles))
        .exec();
}

std::optional<std::string> Accounts::picture(std::int64_t custno) {
    auto row = prepare(_db, "SELECT jpeg FROM picture WHERE custno = ?", custno);
    return row.executeStep() ? std::optional(row.getColumn(0).getString()) : std::nullopt;
}

void Accounts::setPicture(std::int64_t custno, const std::string& jpeg) {
    auto insert = prepare(_db, "INSERT OR REPLACE INTO picture VALUES (?, ?)", custno);
    // Bound by pointer and length to be stored as a BLOB; a string parameter of `prepare` would be
    // bound as text.
    insert.bind(2, jpeg.data(), static_cast<int>(jpeg.size()));
    insert.exec();
}

} // namespace pimsy::server
