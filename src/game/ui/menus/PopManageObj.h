#pragma once

#include "game/manager/holdings/AnimalData.h"
#include "game/ui/menus/MenuParts.h"

namespace pimsy {

/// One slot of the animal management list: a species with its male and female, or nothing.
class PopManageObj : public Sprite {
public:
    PopManageObj();

    /// Shows the species without the release mark.
    void init(Species species);
    void releaseMode() { _releaseMark.visible = true; }
    void defaultMode() { _releaseMark.visible = false; }
    void emptySlot();
    void destroy() { visible = false; }

    /// The codes of the row's animals that the player has.
    [[nodiscard]] const std::vector<int>& owned() const { return _owned; }

    /// The code of the partner that a single animal lacks.
    [[nodiscard]] std::optional<int> lackCode() const;

    /// Whether the release mark shows and that point of the stage lies in its corner.
    [[nodiscard]] bool releasesAt(Point position) const;

private:
    struct Side : Sprite {
        Side();
        void init(const MyAnimalData& animal);

        Image& thumb;
        MovieClip& grade;
        TextField& level;
        Sprite& prompt;
    };

    std::vector<int> _owned;
    MovieClip& _background;
    Sprite& _details;
    std::array<Side*, 2> _sides;
    TextField& _name;
    MovieClip& _releaseMark;
};

} // namespace pimsy
