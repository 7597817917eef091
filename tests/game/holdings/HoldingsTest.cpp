/*
 * Reads and writes the saved state of animals, items and garbage, and checks the catalogue and the
 * experience table. Saved text may be damaged: the managers hand out values forced into range, yet
 * write back what was read until the game changes it. Animals are stored as one string, while
 * items and garbage take a number that selects the data set, and their parse() makes one set
 * current.
 */
#include "core/Text.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/ExpMgr.h"
#include "game/manager/holdings/GarbageMgr.h"
#include "game/manager/holdings/ItemMgr.h"
#include "support/GameTest.h"

#include <climits>

namespace pimsy {
namespace {

using testing::ElementsAre;

class HoldingsTest : public GameTest {
protected:
    // Reduces the animals of one cage to their codes, which can be compared in order without
    // touching the records themselves.
    std::vector<int> codesIn(int zoo, int cage) {
        std::vector<int> codes;
        for (const MyAnimalData* animal : animals.getAnimalByPos(zoo, cage))
            codes.push_back(animal->code());
        return codes;
    }

    AnimalMgr& animals = AnimalMgr::getInstance();
    ItemMgr& items = ItemMgr::getInstance();
    GarbageMgr& garbage = GarbageMgr::getInstance();
};

TEST_F(HoldingsTest, ANewPlayerHasFourMalesTheStartLevelsAndCleanCages) {
    // Records are joined by "@" and hold level, stress, happiness, cage and zoo. The array index
    // is the animal's code, so a new player owns codes 0, 2, 4 and 6.
    std::vector<std::string> records(MAX_ANIMAL, "0,0,0,0,0");
    for (const auto& [code, text] :
         {std::pair{0, "1,0,0,1,0"}, {2, "1,0,0,3,0"}, {4, "1,0,0,6,0"}, {6, "1,0,0,8,0"}})
        records[code] = text;
    EXPECT_EQ(animals.getSaveData(), join(records, "@"));
    EXPECT_EQ(items.getSaveData(2), "1,1,0,0,1,1,1,1,1,1,1,1,1,1,1,1,0,1,0,0,1,1,1,0,1,1,1,1,1,0,0,1");
    EXPECT_EQ(garbage.getSaveData(2), "0,0,0,0,0,0,0,0,0");
}

TEST_F(HoldingsTest, AnAnimalStringIsReadInPlaceWhateverItHolds) {
    // The reference is taken before parse() and read after it, so parsing has to update the
    // records where they are and not replace them.
    const MyAnimalData& rabbit = animals.getItem(0);
    // Fractions are cut, so 2.9 becomes 2, and empty fields or words become 0. The third record
    // lacks its last field, which then counts as 0. Records after the fifth are missing and get
    // cleared, including code 6, which a new player owns.
    animals.parse("2.9,,word,4,1@3,5,100,4,1@1,0,0,4@99,-5,1e99,12,0@-1,1e99,-7,4,3");
    EXPECT_EQ(rabbit.level(), 2);
    EXPECT_THAT(codesIn(1, 4), ElementsAre(0, 1));
    EXPECT_THAT(codesIn(0, 4), ElementsAre(2));
    const auto shown = [&](int code) {
        const MyAnimalData& animal = animals.getItem(code);
        return std::array{animal.level(), animal.stress(), animal.happy(), animal.pos(), animal.area()};
    };
    // The record 99,-5,1e99,12,0 is handed out as level 10, stress 0 and happiness 200, with cage
    // 12 read as none.
    EXPECT_THAT(shown(3), ElementsAre(10, 0, 200, 0, 0));
    EXPECT_THAT(shown(4), ElementsAre(0, 100, 0, 0, 0));
    EXPECT_THAT(shown(6), ElementsAre(0, 0, 0, 0, 0));

    const std::string saved = animals.getSaveData();
    // Saving keeps the unclamped figures: 99, -5 and cage 12 return as they came, and 1e99 as the
    // largest int.
    EXPECT_THAT(saved, testing::StartsWith("2,0,0,4,1@3,5,100,4,1@1,0,0,4,0@99,-5,2147483647,12,0@"));
    // One record more than there are animals is ignored, and a saved string read again gives the
    // same string.
    animals.parse(saved + "@1,1,1,1,1");
    EXPECT_EQ(animals.getSaveData(), saved);
}

TEST_F(HoldingsTest, AdoptionDrawsEvenlyWithinTheGradeAndStopsAtTheTopLevel) {
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) {
        // Eight evenly spaced draws, 0 to 7/8, meet the eight animals of grade 4 once each, in
        // order of code.
        random.script = {i / 8.0};
        drawn.push_back(animals.getItemByGrade(4)->code());
    }
    EXPECT_THAT(drawn, ElementsAre(26, 27, 36, 37, 38, 39, 56, 57));
    EXPECT_EQ(animals.getItemByGrade(6), nullptr);

    MyAnimalData& lion = animals.getItem(36);
    EXPECT_EQ(animals.earnAnimal(lion), Adoption::New);
    // From level 9 one adoption raises the lion to 10. The next reports the top and leaves the
    // level alone.
    lion.setLevel(9);
    EXPECT_EQ(animals.earnAnimal(lion), Adoption::LevelRaised);
    EXPECT_EQ(animals.earnAnimal(lion), Adoption::AtTopLevel);
    EXPECT_EQ(lion.level(), 10);
}

TEST_F(HoldingsTest, EveryListOfTheCatalogueCoversEveryLevel) {
    for (int code = 0; code < MAX_ITEM; ++code) {
        const ItemData& row = items.getItemEff(code);
        EXPECT_EQ(row.cate(), code);
        EXPECT_EQ(row.frm().size(), row.price().size()) << code;
        // These lists may be empty, but one that is filled needs an entry for each price, or a
        // lookup by level would run past its end.
        for (const auto* list : {&row.time(), &row.speed(), &row.gold(), &row.etc(), &row.etc2()})
            EXPECT_THAT(list->size(), testing::AnyOf(0, row.price().size())) << code;
    }
}

TEST_F(HoldingsTest, LevelsAreHandedOutInRangeAndSavedAsRead) {
    const std::string damaged = "1e99,-3,word,2.9";
    // setData() stores the text, and parse() makes set 1 current.
    items.setData(damaged, 1);
    items.parse(1);
    // 1e99 stops at the floor's top level 18, and -3 rises to the gate's lowest, 1. The word gives
    // 0 and 2.9 gives 2. The last two items have no field and take their lowest levels, 1 and 0.
    EXPECT_THAT(std::vector({items.getItem(FLOOR), items.getItem(GATE), items.getItem(FOOD),
                             items.getItem(DRINK), items.getItem(PIMSY), items.getItem(ALBA1)}),
                ElementsAre(18, 1, 0, 2, 1, 0));
    EXPECT_EQ(items.effect(FOOD, &ItemData::gold), 0);
    EXPECT_EQ(items.getThumbFrm(FLOOR, 1), 5);
    EXPECT_EQ(items.getSaveData(1), damaged);

    items.setItem(FENCE3, 7);
    // FENCE3 is the ninth field. Setting it fills the four missing fields before it with zeros and
    // leaves the damaged ones as they were.
    EXPECT_EQ(items.getSaveData(1), damaged + ",0,0,0,0,7");
    EXPECT_EQ(items.getCurrentFrm(FENCE3), 2);
    EXPECT_EQ(items.effect(FENCE3, &ItemData::time), 33);
    EXPECT_EQ(items.effect(FENCE3, &ItemData::time, 0), 30);
}

TEST_F(HoldingsTest, ThumbnailsAndHandPicturesFollowTheLevel) {
    items.setItem(ALBA3, 7);
    items.setItem(TOBJ5, 3);
    items.setItem(GATE, 3);
    for (const auto& [code, next, cell] : {std::tuple{GATE, 0, 6},
                                           {GATE, 1, 7},
                                           {FOOD, 1, 12},
                                           {FENCE5, 0, 31},
                                           {TRASH2, 1, 37},
                                           {CLEANER, 0, 43},
                                           {ALBA3, 0, 85}})
        EXPECT_EQ(items.getThumbFrm(code, next), cell) << code;
    // A carried animal is its code plus an offset. The names count pairs, with x for the even code
    // and y for the odd one: 128 is code 28, and 28 / 2 + 1 makes A15x. Numbers that match no
    // animal, such as 160 or 1099, read as an empty hand.
    EXPECT_EQ(carriedCode(animals.getItem(31)), 1031);
    for (const auto& [hand, name] : {std::pair<int, std::string>{HAND_EMPTY, "empty"},
                                     {GATE, "empty"},
                                     {TOBJ5, "medic3"},
                                     {TOBJ8, "prison"},
                                     {128, "A15x"},
                                     {1031, "B1y"},
                                     {10059, "C7y"},
                                     {160, "empty"},
                                     {1099, "empty"}})
        EXPECT_EQ(items.getItemName(hand), name);
}

TEST_F(HoldingsTest, GarbageIsKeptByZooAndAlwaysSavedAsNineCounts) {
    garbage.setData("99,-1,x", 1);
    garbage.setData("1,2,3,4,5,6,7,8,0,1,2", 2);
    garbage.parse(1);
    EXPECT_EQ(garbage.getGarbage(0), 8);
    EXPECT_EQ(garbage.getGarbage(1), 0);
    garbage.setGarbage(4, 3);
    // Adding raises cage 0 of zoo 2 from 1 to 2, but cage 7 already holds the limit of 8. Zoo 2
    // need not be the current one, whereas setGarbage() above works on the zoo last parsed.
    garbage.addGarbage(2, 0);
    garbage.addGarbage(2, 7);
    EXPECT_EQ(garbage.getSaveData(0), "0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(garbage.getSaveData(1), "99,-1,x,0,3,0,0,0,0");
    // The input had eleven counts, and the two beyond the ninth are dropped.
    EXPECT_EQ(garbage.getSaveData(2), "2,2,3,4,5,6,7,8,0");
}

TEST(ExpMgrTest, LevelsBeginAtTheirThresholds) {
    const ExpMgr table;
    for (const auto& [exp, level] : {std::pair{7, 2},
                                     {28, 3},
                                     {58, 4},
                                     {548, 11},
                                     {668, 12},
                                     {6748, 31},
                                     {7278, 32},
                                     {21948, 50},
                                     {23058, 51},
                                     {53658, 71},
                                     {55618, 72},
                                     {127438, 99}}) {
        // One point below a threshold still belongs to the level before, and on the threshold the
        // bar starts again at 0.
        EXPECT_EQ(table.getExpLevel(exp - 1), level - 1);
        EXPECT_EQ(table.getExpLevel(exp), level);
        EXPECT_EQ(table.getExpBar(exp), 0);
    }
    // Level 1 needs 7 points, so 6 fill 6/7 of the bar. Level 99 runs from 127438 to 130798, and
    // 129118 lies 1680 of 3360 points in, or 0.5. Beyond either end the values stay at the limits.
    for (const auto& [exp, level, bar] : {std::tuple{INT_MIN, 1, 0.0},
                                          {6, 1, 6.0 / 7},
                                          {129118, 99, 0.5},
                                          {130798, 99, 1.0},
                                          {INT_MAX, 99, 1.0}}) {
        EXPECT_EQ(table.getExpLevel(exp), level);
        EXPECT_EQ(table.getExpBar(exp), bar);
    }
}

} // namespace
} // namespace pimsy
