/*
 * Writes a crowded first zoo straight into an account's progress, in its joined text form.
 */
#include "drive/player/BusiestZoo.h"

#include "core/Text.h"
#include "game/manager/holdings/ItemData.h"
#include "server/Accounts.h"

#include <fmt/core.h>

namespace pimsy {

void makeBusiestZoo(server::Progress& progress, int stress) {
    std::vector<std::string> levels;
    // A price is listed for each step up, so their number is the top level.
    for (const ItemData& item : itemCatalogue())
        levels.push_back(std::to_string(item.price().size()));

    std::vector<std::string> animals(MAX_ANIMAL, "0,0,0,0,0");
    int cage = 0;
    // A pair has neighbouring slots: species 4 fills 8 and 9. The text is built once per pair, so
    // both share one cage.
    for (const Species species : {B4, A9, A13, C4, A12, C3, B8, C7, A14})
        animals[2 * species] = animals[2 * species + 1] =
            fmt::format("{},{},{},{},0", MAX_ANIMAL_LEVEL, stress, HAPPY_MALE_BABY, ++cage);

    progress.level = progress.topLevel = 50;
    progress.exp = 22500;
    progress.volume = CAGE_NUM;
    progress.saves[0] = join(levels, ",");
    progress.animal() = join(animals, "@");
}

} // namespace pimsy
