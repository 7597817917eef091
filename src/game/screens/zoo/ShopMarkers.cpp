/*
 * Places one purchase marker for each item code and reports taps on them as a signal carrying the
 * code. The markers are built once and then shown, updated and hidden together.
 */
#include "game/screens/zoo/ShopMarkers.h"

#include "game/objects/hud/BuyObj.h"

namespace pimsy {
namespace {

// clang-format off
constexpr std::array<Point, CAGE9 + 1> POSITIONS{{
    {743, 225}, {72, 25}, {657, 215}, {576, 215}, {470, 245}, {183, 153},           // FLOOR to WAREHOUSE
    {191, 91}, {350, 91}, {513, 91}, {674, 91},                                     // FENCE1
    {29, 335}, {187, 335}, {347, 335}, {508, 335}, {667, 335},                      // FENCE5
    {781, 129}, {781, 305}, {657, 159}, {114, 157}, {438, 101},                     // TRASH1 to SIGN
    {266, 165}, {313, 165}, {362, 165}, {409, 165},                                 // TOBJ1
    {266, 220}, {313, 220}, {362, 220}, {409, 220},                                 // TOBJ5
    {398, 270}, {495, 145}, {565, 145}, {69, 107},                                  // PIMSY to ALBA3
    {242, 60}, {406, 60}, {564, 60}, {724, 60},                                     // CAGE1
    {83, 385}, {242, 385}, {407, 385}, {557, 385}, {724, 385},                      // CAGE5
}};
// clang-format on

} // namespace

// The index into POSITIONS is the item code itself, so the table has to keep the order of
// ItemCode. A row out of place would put a marker on the wrong object.
ShopMarkers::ShopMarkers() {
    for (int code = 0; code < std::ssize(POSITIONS); ++code) {
        BuyObj& marker = addAt<BuyObj>(POSITIONS[code], ItemCode{code});
        _vBuyItem.push_back(&marker);
        _listening += marker.on(TouchPhase::Ended, [this, &marker] { tapped.emit(marker.type()); });
    }
}

// A code outside the table makes at() throw.
Point ShopMarkers::positionOf(ItemCode code) {
    return POSITIONS.at(code);
}

void ShopMarkers::show() {
    std::ranges::for_each(_vBuyItem, &BuyObj::init);
}

void ShopMarkers::update() {
    std::ranges::for_each(_vBuyItem, &BuyObj::update);
}

// The pointers stay in _vBuyItem after destroy(), and the next show() calls init() on the same
// markers.
void ShopMarkers::hide() {
    std::ranges::for_each(_vBuyItem, &BuyObj::destroy);
}

} // namespace pimsy
