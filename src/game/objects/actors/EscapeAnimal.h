#pragma once

#include "game/objects/actors/Walker.h"

namespace pimsy {

class Cage;
class MyAnimalData;

/// The animal that is out. It rests at one cage after another, round the zoo, until it is caught.
class EscapeAnimal : public Walker {
public:
    enum class State { Resting, Walking, BeingCaught };

    /// Ticks of rest at each cage.
    static constexpr int MOVE_TIME = 210;

    EscapeAnimal(ZooScene& scene, const SkeletonFactory& animals);

    void init() override;

    /// Shows the animal in front of its own cage.
    void escapeCage(const MyAnimalData& record);
    void update();

    /// If it rests and the keeper has the catching tool, she starts to catch it.
    bool act(Pimsy& pimsy) override;
    void caught() { visible = false; }

    [[nodiscard]] bool roams() const override { return true; }
    [[nodiscard]] bool resting() const { return _data && state == State::Resting; }

    // Only after an escape.
    [[nodiscard]] const MyAnimalData& data() const { return *_data; }
    [[nodiscard]] Cage& home() const;

    State state = State::Resting;

private:
    [[nodiscard]] Point spotIn(Cell cell, bool last) override;
    void onStride() override;
    void onArrival() override;
    void setStyle(std::string_view animation, double timeScale = 1);
    void moveOn();

    const MyAnimalData* _data = nullptr;
    int _dest = 0; ///< The number of the cage that it rests at or walks to.
    bool _clockwise = false;
    int _cnt = 0;
};

} // namespace pimsy
