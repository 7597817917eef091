/*
 * Holds the message box's texts in one constant table and turns an entry into the words to show. A
 * caller looks an entry up with findMessage() and then passes its value to text(), which puts it
 * where the wording has "{}". Each row gives the id, name, kind and emblem, then the Korean and
 * the English wording. Both wordings serve as format strings, so a literal brace in one has to be
 * doubled.
 */
#include "game/ui/Messages.h"

#include <fmt/core.h>

#include <stdexcept>

namespace pimsy {
namespace {

using enum PopupId;
using enum Message::Kind;
using enum Message::Emblem;

// Leading line breaks leave room for thumbnails.
// clang-format off
constexpr Message MESSAGES[] = {
    {NonSpecial, "non_special", Note, Warning,
     {"특수문자는 사용하실 수 없습니다.\n\n한글, 숫자 , 알파벳만 사용 가능합니다.",
      "Special characters can not be used."}},
    {ConnErr, "conn_err", Note, Warning,
     {"네트워크 접속이 원할하지 않습니다.\n잠시후에 다시 실행해주세요.",
      "Network connection error."}},
    {VerErr, "ver_err", Vital, Warning,
     {"새로운 버전으로 업데이트가 필요합니다.\n\"OK\"를 눌러서 확인해보세요.",
      "New version released.\n Press the OK button to update."}},
    {Reset, "reset", Question, Warning,
     {"모든 데이터를 초기화 합니다!\n 초기화시 레벨, 골드, 아이템 정보가 \n"
      "모두 사라지며 복구할 수 없습니다.\n 초기화 하시겠습니까?",
      "Erase all data!!\n Are you sure you want to erase\nall data?"}},
    {ResetConfirm, "reset_confirm", Question, Warning,
     {"정말 모든 데이터를 초기화 하시겠습니까?\n 초기화 후 데이터는 복구할 수 없습니다.",
      "REALLY ERASE ALL DATA?"}},
    {LinkCharge, "link_charge", Question, Coin,
     {"골드가 부족합니다.\n골드를 충전할까요?",
      "NOT ENOUGH GOLD\nDo you need more gold?"}},
    {LinkRubyCharge, "link_rubycharge", Question, Gem,
     {"루비가 부족합니다.\n루비를 충전할까요?",
      "NOT ENOUGH RUBY\nDo you need more ruby?"}},
    {ConnResave, "conn_resave", Vital, Warning,
     {"네트워크 접속이 원할하지 않습니다.\n다시 저장하시려면 OK를 눌러주세요.",
      "Network connection error. press \"OK\" to save again."}},
    {EndCharge, "end_charge", Note, Coin,
     {"충전이 완료되었습니다.",
      "Charging complete."}},
    {Attend, "attend", Note, Gem,
     {"출석체크!\n매일매일 출석시 {}루비를 드려요~",
      "Every day Event!\n{} RUBY present."}},
    {AddSlot, "addSlot", Question, Paw,
     {"더 많은 동물을 보관하기 위해서\n슬롯을 추가하 실 수 있습니다.\n\n"
      "{} 루비의 비용이 듭니다.\n슬롯을 추가하시겠습니까?",
      "{} ruby cost. Would you like to add slot?"}},
    {MaxSlot, "maxSlot", Note, Paw,
     {"슬롯을 더 이상 늘릴 수 없습니다",
      "You can not extend your slot anymore."}},
    {FullSlot, "fullSlot", Note, Paw,
     {"동물 보관 슬롯이 가득 찼습니다.\n슬롯을 확장하시면 더 많은 동물을 \n보관하실 수 있습니다.",
      "The slot is full. \nIf you extend your slot,\nyou can keep more animals."}},
    {ReleaseAnimal, "releaseAnimal", Question, NoEmblem,
     {"\n\n\n\n위에 선택된 동물들 모두 삭제 됩니다.\n자연으로 돌려 보내시겠습니까?",
      "\n\n\n\nThe seleted animal is deleted.\nWould you release the seleted animal?"}},
    {BuyAnimal, "buyAnimal", Question, NoEmblem,
     {"\n\n\n\n혼자있는 동물의 짝을 구입할 수 있어요.\n짝을 만나면 새끼를 낳을 수 있어요.\n\n"
      "{} 루비로 구입할까요?",
      "\n\n\n\n{} ruby cost. Would you buy?"}},
    {SellBaby, "sellBaby", Question, NoEmblem,
     {"\n\n\n{} 골드로 새끼 동물을\n분양(판매) 할 수 있습니다.\n새끼 동물을 분양하시겠습니까?",
      "\n\n\nYou can get {} gold by selling the baby of animals. Would you sell the baby of animals?"}},
    {NoBaby, "nobaby", Note, Paw,
     {"분양할 새끼가 없습니다.",
      "There are not the baby of animal for sale."}},
    {Extend, "extend", Question, Map,
     {"나의 동물원을 하나 더 가질 수 있습니다.\n새로운 동물원에 동물을 배치하면\n"
      "추가 수익과 경험치를 얻을 수 있어요.\n{}루비로 확장 하시겠습니까?",
      "You can have another zoo. Would you expand your zoo by paying{}ruby?"}},
    {SecondExtend, "secondExtend", Note, Map,
     {"동물원2 먼저 확장하셔야 합니다.",
      "You must expand second zoo first."}},
    {Notice, "notice", Note, NoEmblem, {"{}", "{}"}},
    {Check, "check", Vital, NoEmblem, {"{}", "{}"}},
};
// clang-format on

} // namespace

// The wording is picked at run time, so fmt::runtime() is needed in place of the compile-time
// check, and a malformed wording would throw here. With "3", the English Attend text ends in "3
// RUBY present." A wording without "{}" ignores the value. Braces inside the value are copied as
// they are, since the format string alone is parsed; this matters for Notice and Check, whose
// whole text is the value.
std::string Message::text(std::string_view value) const {
    return fmt::format(fmt::runtime(wording.text()), value);
}

// Searches the table from the top. The reference points into a constant with static lifetime, so
// callers may keep it.
const Message& findMessage(PopupId id) {
    for (const Message& message : MESSAGES)
        if (message.id == id)
            return message;
    // Reached for ids without a row, so a new message needs its row in the table before it is
    // looked up.
    throw std::logic_error("the popup id is no message");
}

} // namespace pimsy
