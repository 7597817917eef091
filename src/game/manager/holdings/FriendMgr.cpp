/*
 * Builds two lists in step, names and numbers, where the same index means the same person. The
 * player's own number goes in first, and the contacts follow with their numbers cut to the same
 * form. Lookups by number then give the name at that index.
 */
#include "game/manager/holdings/FriendMgr.h"

#include "game/bridges/ContactMgr.h"

#include <algorithm>

namespace pimsy {
namespace {

/// As many digits as make a country code and a leading 0 fall away alike.
constexpr std::size_t NUMBER_DIGITS = 10;

std::string normalised(std::string text) {
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    // Thirteen digits lose their first three; the `min` keeps a shorter text whole.
    return text.substr(text.size() - std::min(text.size(), NUMBER_DIGITS));
}

} // namespace

void FriendMgr::init(std::string nickname) {
    _names.clear();
    _numbers.clear();
    ContactMgr& device = ContactMgr::getInstance();
    std::string own = normalised(device.getMyPhoneNumber());
    if (own.empty())
        return;
    // The player must come first, because `getMyNumber` and `setMyNick` use the front entry.
    add(std::move(nickname), std::move(own));
    for (const Contact& contact : device.getContactsSimple())
        if (std::string number = normalised(contact.phones); number.size() == NUMBER_DIGITS)
            add(contact.compositename, std::move(number));
}

void FriendMgr::setMyNick(std::string nickname) {
    if (!_names.empty())
        _names.front() = std::move(nickname);
}

std::string FriendMgr::getFriNameAsNumber(std::string_view number) const {
    const auto found = std::ranges::find(_numbers, number);
    return found == _numbers.end() ? "" : _names[found - _numbers.begin()];
}

void FriendMgr::add(std::string name, std::string number) {
    // The first name for a number wins, so a contact with the player's own number is left out.
    if (std::ranges::find(_numbers, number) != _numbers.end())
        return;
    _names.push_back(std::move(name));
    _numbers.push_back(std::move(number));
}

} // namespace pimsy
