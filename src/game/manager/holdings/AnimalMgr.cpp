/*
 * Keeps one record for each animal code, at the index equal to that code, and turns them all into
 * one string and back. Records are joined by "@" and the five numbers inside a record by commas.
 * Searches hand out pointers into the list, so callers change the stored record itself.
 */
#include "game/manager/holdings/AnimalMgr.h"

#include "core/Random.h"
#include "core/Text.h"
#include "engine/Engine.h"
#include "game/manager/holdings/SavedNumbers.h"

#include <fmt/format.h>

#include <array>

namespace pimsy {
namespace {

struct Starter {
    Species species;
    int cage;
};
constexpr auto STARTERS = std::to_array<Starter>({{A1, 1}, {A2, 3}, {A3, 6}, {A4, 8}});

// The order of the fields must match the one that `getSaveData` writes.
MyAnimalData::Values readRecord(std::string_view text) {
    const SavedNumbers fields(text);
    return {fields.get(0), fields.get(1), fields.get(2), fields.get(3), fields.get(4)};
}

} // namespace

AnimalMgr::AnimalMgr() {
    // The list grows only here, which is why pointers to its records stay good afterwards.
    for (int code = 0; code < MAX_ANIMAL; ++code)
        _records.emplace_back(code);
    parse("");
}

void AnimalMgr::parse(std::string_view text) {
    std::vector<std::string> texts = split(text, '@');
    // A short save is filled up with empty texts and surplus records are dropped, so the lookup by
    // code below stays within the list.
    texts.resize(MAX_ANIMAL);
    for (MyAnimalData& record : _records)
        record.setValues(readRecord(texts[record.code()]));
    if (text.empty())
        for (const auto [species, cage] : STARTERS)
            getItem(species * 2).setValues({.level = 1, .pos = cage});
}

std::string AnimalMgr::getSaveData() const {
    std::vector<std::string> texts;
    for (const MyAnimalData& record : _records) {
        const auto [level, stress, happy, pos, area] = record.values();
        texts.push_back(fmt::format("{},{},{},{},{}", level, stress, happy, pos, area));
    }
    return join(texts, "@");
}

std::vector<MyAnimalData*> AnimalMgr::getAnimalByPos(int zoo, int cage) {
    std::vector<MyAnimalData*> found;
    for (MyAnimalData& record : _records)
        if (record.area() == zoo && record.pos() == cage)
            found.push_back(&record);
    return found;
}

MyAnimalData* AnimalMgr::getItemByGrade(int grade) {
    std::vector<MyAnimalData*> candidates;
    for (MyAnimalData& record : _records)
        if (record.getGrade() == grade)
            candidates.push_back(&record);
    // Both sexes are candidates: grade 1 has six species, so the draw is among 12 records.
    return candidates.empty() ? nullptr : candidates[rng().below(static_cast<int>(candidates.size()))];
}

Adoption AnimalMgr::earnAnimal(MyAnimalData& animal) {
    // The level is taken in range, so a saved -3 counts as not owned and becomes 1.
    const int level = animal.level();
    if (level == MAX_ANIMAL_LEVEL)
        return Adoption::AtTopLevel;
    animal.setLevel(level + 1);
    return level == 0 ? Adoption::New : Adoption::LevelRaised;
}

} // namespace pimsy
