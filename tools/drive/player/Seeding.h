#pragma once

#include "desktop/Options.h"
#include "server/Accounts.h"

#include <functional>

namespace pimsy {

/// The accounts of the local server that these options start.
[[nodiscard]] server::Accounts localAccounts(const Options& options);

/// The device's id, which is made if the data folder has none yet.
[[nodiscard]] std::string localDeviceId(const Options& options);

/// Changes the device's account on the local server, and makes it first if there is none.
void seedAccount(const Options& options, const std::function<void(server::Progress&)>& change);

} // namespace pimsy
