/*
 * Turns one request into one reply: Service::handle picks a route from a fixed table and calls its
 * function with the accounts, portal, random source and time packed into a Call. The route runs
 * under one lock and inside one database transaction, so requests are served one after another. A
 * route refuses by throwing Refusal, which undoes its database changes and becomes an error reply.
 * Opening the accounts creates the data folder, so that happens before the portal is given the
 * same folder.
 */
#include "server/Service.h"

#include "core/Log.h"
#include "server/Accounts.h"
#include "server/Envelope.h"
#include "server/Rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace pimsy::server {
namespace {

using enum Request::Method;

Reply versionCheck(const Call& call) {
    if (Envelope(call.request).flag() != "verchk")
        throw Refusal(BAD_REQUEST, "unknown flag");
    return answer(call.portal.configuration(call.request.origin));
}

// Building the envelope is the check here: whatever its constructor throws ends up in
// Service::handle, and the contents are not used.
Reply promotionLog(const Call& call) {
    const Envelope wellFormed(call.request);
    return answer();
}

Reply notKept(const Call&) {
    return answer();
}

Reply page(const Call&) {
    return Portal::page();
}

Reply portalPicture(const Call& call) {
    return call.portal.picture(call.request.path);
}

struct Route {
    Request::Method method;
    std::string_view path; ///< A final "*" stands for any rest.
    Reply (*serve)(const Call&);

    [[nodiscard]] bool matches(const Request& request) const {
        return method == request.method &&
               (path.ends_with('*') ? request.path.starts_with(path.substr(0, path.size() - 1))
                                    : request.path == path);
    }
};

constexpr auto ROUTES = std::to_array<Route>({
    {Post, "/android/zoo/item_action_v1.1.php", gameAction},
    {Post, "/android/zoo/friend_invite.php", friendInvite},
    {Post, "/android/zoo/img_upload.php", uploadPicture},
    {Get, "/fileupload/android/zoo/*", downloadPicture},
    {Get, "/and_gcm/inputUser.php", notKept},
    {Post, "/minigame/game_action6.php", versionCheck},
    {Post, "/minigame/adixo_action.php", promotionLog},
    {Get, "/minigame/house_icon_log.php", notKept},
    {Get, "/gamelink.php", page},
    {Get, "/", page},
    {Get, "/*", portalPicture},
});

// Makes the file before SQLite does, so that its permissions are narrowed before anything is
// stored in it. Append mode never empties a file, and one that already exists keeps the
// permissions it has.
std::unique_ptr<Accounts> openAccounts(const std::filesystem::path& dataDir) {
    using std::filesystem::perms;
    const std::filesystem::path file = dataDir / "accounts.db";
    try {
        std::filesystem::create_directories(dataDir);
        // It holds device ids and phone numbers. SQLite gives its journal the same permissions.
        if (!std::filesystem::exists(file) && std::ofstream(file, std::ios::app))
            std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
        return std::make_unique<Accounts>(file);
    } catch (const std::filesystem::filesystem_error& error) {
        throw std::runtime_error(fmt::format("cannot make {}: {}", dataDir.string(), error.code().message()));
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
    }
}

} // namespace

Service::Service(const std::filesystem::path& dataDir, std::uint64_t seed)
    : _accounts(openAccounts(dataDir)), _portal(dataDir), _random(seed) {}

// Defined here because Accounts is incomplete in the header, and unique_ptr needs the whole type
// to delete it.
Service::~Service() = default;

Reply Service::handle(const Request& request, std::int64_t now) {
    const auto route =
        std::ranges::find_if(ROUTES, [&](const Route& candidate) { return candidate.matches(request); });
    if (route == ROUTES.end())
        return errorReply(NOT_FOUND, "no such address");
    try {
        const std::scoped_lock lock(_mutex);
        // Declared after the lock, so a rollback still happens under it. An exception skips the
        // commit, and the transaction's destructor then rolls back.
        SQLite::Transaction transaction = _accounts->begin();
        Reply reply = route->serve({request, *_accounts, _portal, _random, now});
        transaction.commit();
        return reply;
    } catch (const Refusal& refusal) {
        return errorReply(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        logLine(fmt::format("The server failed at {}: {}", route->path, error.what()));
        return errorReply(FAILED, "the server could not carry out the request");
    }
}

} // namespace pimsy::server
