#pragma once

#include "core/Random.h"
#include "game/manager/holdings/AnimalData.h"
#include "game/objects/Figure.h"
#include "game/objects/PopOrder.h"
#include "game/objects/cage/MiniBar.h"

namespace pimsy {

enum class AnimalState { Absent = -1, Idle, Chosen, Ordering, Fainted, Reacting, Escaped };

enum class Mood { Angry, Medic, Tissue, Ball, Eat, Bad, Die };

/// The figure of one owned animal, feet on its origin. While a day runs it holds the animal's stress and
/// breeding progress as real numbers, and writes the stress back into the record.
class Animal : public Sprite {
public:
    /// Its order bubble goes into `overhead`, a layer in its parent's coordinates that no other animal
    /// covers.
    Animal(const SkeletonFactory& factory, Sprite& overhead);

    /// Shows the animal, idle, or the baby that it is a parent of. One that had fainted is back at half its
    /// stress. `chance` sets the pace of its calm loop: the day's in the player's zoo, another elsewhere.
    void init(MyAnimalData& record, Random& chance, bool asBaby = false);

    /// Hides it as absent, and forgets the reaction that it may be in.
    void clear();

    void act(Mood mood);

    /// Adds to the stress; at 100 the animal faints.
    void setStress(double delta = 0);
    [[nodiscard]] double stress() const { return _stress; }

    /// Writes through to the record.
    void setHappy(double happy);
    [[nodiscard]] double happy() const { return _happy; }

    void openPop(ItemCode kind);
    void hidePop() { _bubble.visible = false; }
    [[nodiscard]] PopOrder& getPopObj() { return _bubble; }

    /// Only while it is not absent.
    [[nodiscard]] const MyAnimalData& data() const { return *_data; }

    /// In its cage with nothing on its mind.
    [[nodiscard]] bool isCalm() const { return state == AnimalState::Idle || state == AnimalState::Chosen; }

    AnimalState state = AnimalState::Absent;

private:
    void setStyle(std::string_view animation, std::string_view face, double timeScale = 1);
    void placeOverlays();
    void calmDown();

    MyAnimalData* _data = nullptr;
    double _stress = 0;
    double _happy = 0;
    std::string_view _gender;
    int _oldCode = -1;
    Point _bubbleOffset;

    Figure& _figure;
    MiniBar& _bar;
    MovieClip& _illness;
    MovieClip& _medicine;
    PopOrder& _bubble;
};

} // namespace pimsy
