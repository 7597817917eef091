#pragma once

#include "core/SingleInstance.h"

#include <string>
#include <string_view>
#include <vector>

namespace pimsy {

/// The player's own phone number and those of the contacts, by which the server finds friends.
/// A number is the last ten digits of its text. Without an own number the list is empty.
class FriendMgr : public SingleInstance<FriendMgr> {
public:
    /// Builds the list from the device, with the player first under that name.
    void init(std::string nickname);
    void setMyNick(std::string nickname);

    [[nodiscard]] std::string getMyNumber() const { return _numbers.empty() ? "" : _numbers.front(); }
    [[nodiscard]] const std::vector<std::string>& getFriNumber() const { return _numbers; }

    /// Empty when the number is not in the list.
    [[nodiscard]] std::string getFriNameAsNumber(std::string_view number) const;

private:
    void add(std::string name, std::string number);

    std::vector<std::string> _names;
    std::vector<std::string> _numbers;
};

} // namespace pimsy
