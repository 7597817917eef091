#pragma once

#include "core/Json.h"

#include <string>

/// The checks of the answers. Each tells what is wrong with one, or gives an empty text.
/// A number may come as numeric text.
namespace pimsy::flaw {

/// For an answer of which nothing is read.
[[nodiscard]] std::string none(const Json& answer);

[[nodiscard]] std::string inRubyCount(const Json& answer);
[[nodiscard]] std::string inAccount(const Json& answer);
[[nodiscard]] std::string inLoad(const Json& answer);
[[nodiscard]] std::string inSlot(const Json& answer);
[[nodiscard]] std::string inDraw(const Json& answer);
[[nodiscard]] std::string inExtension(const Json& answer);
[[nodiscard]] std::string inEvents(const Json& answer);
[[nodiscard]] std::string inRanking(const Json& answer);
[[nodiscard]] std::string inExchange(const Json& answer);
[[nodiscard]] std::string inReward(const Json& answer);
[[nodiscard]] std::string inConfiguration(const Json& answer);

} // namespace pimsy::flaw
