#pragma once

#include "core/SingleInstance.h"
#include "game/manager/holdings/AnimalData.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pimsy {

enum class Adoption { AtTopLevel = -1, New = 0, LevelRaised = 1 };

/// The player's 60 animal records and their save string. It starts with a new player's animals.
/// Callers change the records in place; each keeps its address for the whole run.
class AnimalMgr : public SingleInstance<AnimalMgr> {
public:
    AnimalMgr();

    /// Rewrites every record from the text; an empty one gives a new player's animals.
    void parse(std::string_view text);
    [[nodiscard]] std::string getSaveData() const;

    /// In code order.
    [[nodiscard]] std::span<MyAnimalData> getAllItem() { return _records; }
    [[nodiscard]] MyAnimalData& getItem(int code) { return _records.at(code); }

    /// The animals in cage 1 to 9 of a zoo, in code order.
    [[nodiscard]] std::vector<MyAnimalData*> getAnimalByPos(int zoo, int cage);

    /// One record of that grade, owned or not, drawn at random; none when there is no such grade.
    [[nodiscard]] MyAnimalData* getItemByGrade(int grade);

    /// Gives the player that animal, or one more level of it.
    Adoption earnAnimal(MyAnimalData& animal);

private:
    std::vector<MyAnimalData> _records;
};

} // namespace pimsy
