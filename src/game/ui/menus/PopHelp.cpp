/*
 * Lays a fixed table of text lines over one picture, all in the constructor. The language is
 * chosen at that moment too, since each entry is asked for its text just once. Nothing here
 * changes the panel afterwards.
 */
#include "game/ui/menus/PopHelp.h"

#include "game/ui/menus/MenuParts.h"
#include "game/util/Language.h"

namespace pimsy {
namespace {

/// In the order of the icons on the panel.
constexpr auto LEGEND = std::to_array<Localized>({
    {"동물 인내심 증가", "↑ the patience of animals"},
    {"골드 획득 증가", "↑ the income of gold"},
    {"이동속도 증가", "↑ the speed of moving"},
    {"입소문 증가", "↑ Word of mouth"},
    {"저장 공간 증가", "↑ Storage Space"},
    {"청소 속도 증가", "↑ the speed of cleaning"},
    {"경험치 증가", "↑ the experience point"},
    {"동물 괴롭힐 확률 감소", "↓ the probability of teasing"},
    {"동물 구경 확률 증가", "↑ the probability of watching "},
    {"충전 속도 증가", "↑ the speed of replenishing"},
});

constexpr Rect FIRST_LINE{-75, -148, 180, 18};
constexpr double LINE_PITCH = 31;
constexpr TextStyle LINE_STYLE{.size = 12, .bold = true, .horizontal = Align::Start, .shrinkToFit = true};

} // namespace

PopHelp::PopHelp() {
    touchable = false;
    addPicture(*this, {}, Assets::getCommons(), "helpPan");
    Point position{FIRST_LINE.x, FIRST_LINE.y};
    // Each line starts one pitch below the last: the first at -148, the tenth at -148 + 9 * 31 =
    // 131. A new entry needs room below that.
    for (const Localized& line : LEGEND) {
        addAt<TextField>(position, FIRST_LINE.width, FIRST_LINE.height, LINE_STYLE, line.text());
        position.y += LINE_PITCH;
    }
}

} // namespace pimsy
