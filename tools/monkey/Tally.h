#pragma once

#include <map>
#include <string>

namespace pimsy::monkey {

/// How often each thing was reached, by heading: `tally["popups"]["PopShop"]`.
using Tally = std::map<std::string, std::map<std::string, int>>;

} // namespace pimsy::monkey
