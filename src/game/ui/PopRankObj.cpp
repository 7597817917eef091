/*
 * Draws one ranking entry as a row and keeps a copy of it for the visit. The init() with an entry
 * fills and shows the row, the one without empties and hides it, and an empty row ignores
 * visitHome().
 */
#include "game/ui/PopRankObj.h"

#include "game/ui/menus/MenuParts.h"
#include "game/util/ProfilePicture.h"

namespace pimsy {
namespace {

constexpr Point MEDAL_AT{34, 34};
constexpr Point RANK_AT{34, 17};
constexpr Point PICTURE_AT{71, 9};
constexpr Point NICK_AT{134, 7};
constexpr Point SCORE_END{246, 47};
constexpr Point LEVEL_AT{300, 38};
constexpr TextStyle NICK_STYLE{.size = 16, .bold = true, .horizontal = Align::Start, .shrinkToFit = true};

// The most that the places can show.
constexpr int MAX_SCORE = 99999;
constexpr int MAX_LEVEL = 99;

FrameRef placeholder() {
    return Assets::getCommons().frame("imagePic0000");
}

} // namespace

PopRankObj::PopRankObj(SceneRoot& game)
    : _game(game), _medal(addPicture(*this, MEDAL_AT, Assets::getCommons(), "rankMedal")),
      _picture(addAt<Image>(PICTURE_AT, placeholder())), _rank(addAt<NumObjM>(RANK_AT)),
      _score(addNumber(*this, SCORE_END, 5, "numScore")),
      _level(addAt<NumObj>(LEVEL_AT, 2, NumObj::Zeros::Hidden)),
      _nick(addAt<TextField>(NICK_AT, 120, 24, NICK_STYLE)) {
    // Made last but moved to the back, or it would cover the parts above.
    setChildIndex(addPicture(*this, {}, Assets::getCommons(), "slotRank"), 0);
    addPicture(*this, PICTURE_AT, Assets::getCommons(), "picFrame");
    visible = false;
}

void PopRankObj::init(int rank, const RankData& entry) {
    _entry = entry;
    // Ranks count from 1 and frames from 0. With 4 frames, rank 1 takes frame 0, and rank 4 and
    // all after it share frame 3.
    _medal.setFrame(std::min(rank, _medal.frameCount()) - 1);
    _rank.setNum(rank);
    _nick.setText(entry.nick());
    _score.setNum(std::min(entry.score(), MAX_SCORE));
    _level.setNum(std::min(entry.level(), MAX_LEVEL));
    // Done again for each entry, since the width changes between one digit and two.
    _level.centrePivot();
    loadPicture();
    visible = true;
}

void PopRankObj::init() {
    _entry.reset();
    _loader.reset();
    visible = false;
}

void PopRankObj::visitHome() const {
    if (_entry)
        _game.visitHome(_entry->zoo());
}

void PopRankObj::loadPicture() {
    const std::string custno = std::to_string(_entry->custno());
    const FrameRef cached = Assets::getThumbTexture(profilePictureName(custno));
    // The former player's loader was given this same picture, so it goes before the new one is
    // set.
    _loader.reset();
    _picture.setPicture(cached ? cached : placeholder());
    if (!cached)
        _loader.emplace(profilePictureAddress(custno), _picture, true);
}

} // namespace pimsy
