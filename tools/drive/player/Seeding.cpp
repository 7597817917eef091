/*
 * Edits the local server's account for this device straight in its database: the id from the data
 * folder finds the account, and a callback changes its progress before it is stored.
 */
#include "drive/player/Seeding.h"

#include "desktop/files/DeviceFile.h"
#include "desktop/files/FileStorage.h"

namespace pimsy {

server::Accounts localAccounts(const Options& options) {
    std::filesystem::create_directories(options.serverDir());
    return server::Accounts(options.serverDir() / "accounts.db");
}

std::string localDeviceId(const Options& options) {
    FileStorage storage(options.dataDir);
    return DeviceFile(storage).deviceId();
}

void seedAccount(const Options& options, const std::function<void(server::Progress&)>& change) {
    server::Accounts all = localAccounts(options);
    const std::string device = localDeviceId(options);
    const auto known = all.byDevice(device);
    server::Account seeded = known ? *known : all.create(device, "Tester");
    change(seeded.progress);
    // Keeps topLevel at least as high as level: 7 over 5 stores 7, while 3 leaves 5.
    seeded.progress.topLevel = std::max(seeded.progress.topLevel, seeded.progress.level);
    all.store(seeded);
}

} // namespace pimsy
