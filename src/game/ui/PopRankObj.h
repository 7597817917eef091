#pragma once

#include "game/manager/online/RankData.h"
#include "game/util/ImageLoader.h"

namespace pimsy {

class Image;
class MovieClip;
class NumObj;
class NumObjM;
class TextField;

/// One row of a ranking: the rank, and the player's picture, name, score and level.
class PopRankObj : public Sprite {
public:
    explicit PopRankObj(SceneRoot& game);

    void init(int rank, const RankData& entry);

    /// Forgets the entry and hides the row.
    void init();

    /// Opens the zoo of the entry on show, if there is one.
    void visitHome() const;

private:
    void loadPicture();

    SceneRoot& _game;
    MovieClip& _medal;
    Image& _picture;
    NumObjM& _rank;
    NumObj& _score;
    NumObj& _level;
    TextField& _nick;
    std::optional<RankData> _entry;
    std::optional<ImageLoader> _loader;
};

} // namespace pimsy
