/*
 * Bakes rig files and their drawings into a skeleton and a texture table, then poses the result
 * with the engine's own Pose to see what would show. The fixture supplies a few rectangles,
 * writeRig wraps the members under test into a rig file, and bakePose bakes and loads the outcome.
 * The function shown() reduces a pose to widths and corners in drawing order, so one comparison
 * covers choice of picture, place and layer. Rig files and looks must be written before baking.
 */
#include "BakeFixture.h"

#include "bake/pictures/RigFile.h"
#include "engine/skeleton/Pose.h"

namespace pimsy::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class Rig : public BakeFixture {
protected:
    Rig() {
        // A picture is known by its width.
        writeSvg("cat.svg", R"svg(<g transform="translate(300)"><rect id="one" width="1" height="1"/>
            <rect id="two" width="2" height="1"/><rect id="dot" x="4" width="1" height="1"/></g>)svg");
        writeSvg("shared/props.svg", R"(<rect id="three" y="-7" width="3" height="1"/>)");
    }

    // The members come without a comma in front or a closing brace, since both are added here. The
    // armature is named after the file, while the art is cat.svg for any name.
    void writeRig(const std::string& members, const std::string& name = "cat") {
        write(name + ".rig.json",
              R"({"set": "animal", "art": "cat.svg", "armature": ")" + name + "\"," + members + "}");
    }

    Pose bakePose() {
        bake();
        data = SkeletonData::parse(readFile(output / "animal.skeleton.json"));
        return Pose(data, data.armatures.at(0));
    }

    /// The width and the ink's corner of each picture that shows.
    std::vector<std::pair<int, Point>> shown(const Pose& pose) {
        // A part refers to its picture by position in SubTexture. Its matrix is applied to the
        // ink's corner, which gives the place where the drawing really starts.
        const Json entries = readJson(output / "animal.texture.json").at("SubTexture");
        std::vector<std::pair<int, Point>> result;
        for (const auto& part : pose.parts()) {
            const Json& entry = entries.at(part.picture);
            result.emplace_back(entry.at("width").get<int>() / DENSITY,
                                part.matrix.apply(Point{entry.at("inkX"), entry.at("inkY")}));
        }
        return result;
    }

    SkeletonData data;
};

TEST_F(Rig, BakesLooksLayersAndTheBackView) {
    // The first look in the file is the one shown at the start, although "a" sorts before "z". A
    // list is baked into a single picture: "one" at 0 and "dot" at 4 make a width of 5. The props
    // path is taken from the folder of looks.json.
    write("shared/looks.json", R"({"z": ["one", "dot"], "a": "props.svg#three", "": null})");
    writeRig(R"("origin": [0, -30], "backOrder": ["hand", "body"],
        "bones": [{"name": "body", "picture": {"front": "one", "back": "two"}},
                  {"name": "hand", "offset": [10, 0], "looks": "shared/looks.json"}],
        "animations": {"away": {"duration": 1, "view": "back"}})");
    Pose pose = bakePose();
    // The origin is subtracted, so a corner at (0, 0) lands on (0, 30).
    EXPECT_THAT(shown(pose), ElementsAre(Pair(1, Point{0, 30}), Pair(5, Point{10, 30})));

    pose.show(1, "a");
    pose.play("away");
    // The back view swaps the body's picture for the one of width 2 and puts the hand beneath it.
    // The hand's new look starts 7 above its bone, hence 30 - 7 = 23.
    EXPECT_THAT(shown(pose), ElementsAre(Pair(3, Point{10, 23}), Pair(2, Point{0, 30})));

    pose.show(1, "");
    EXPECT_EQ(shown(pose).size(), 1U);
}

TEST_F(Rig, OverridesWhatItIncludesAndSharesTheRest) {
    // The cat keeps the offset and the x track of the base but replaces the picture, the duration
    // and y. Key times are shares of the duration: after 1 of 4 the x track is at a quarter of 8,
    // which gives 100 + 2 = 102.
    write("shared/base.json", R"({
        "bones": [{"name": "body", "picture": "one", "offset": [100, 0]}, {"name": "prop", "picture": "props.svg#three"}],
        "animations": {"hop": {"duration": 1, "tracks": {
            "body": {"x": [[0, 0, "linear"], [1, 8]], "y": 5}, "wing": {"x": 77}}}}})");
    writeRig(R"("include": ["shared/base.json"], "bones": [{"name": "body", "looks": {"x": "two"}}],
        "animations": {"hop": {"duration": 4, "tracks": {"body": {"y": 9}}}})");
    writeRig(R"("include": ["shared/base.json"])", "dog");
    Pose pose = bakePose();
    pose.play("hop");
    pose.advance(1);
    EXPECT_THAT(shown(pose), ElementsAre(Pair(2, Point{102, 9}), Pair(3, Point{0, -7})));
    // The count fits one x track shared by cat and dog, plus a y of 9 for the one and of 5 for the
    // other. The wing has no bone and adds nothing.
    EXPECT_EQ(data.tracks.size(), 3U);
}

TEST_F(Rig, WhatTheGameAsksForInVainFailsTheBake) {
    // Optional excuses a missing bone but not a missing look on a bone that is there: the wing
    // goes unmentioned, the tail is reported. An "eat" that loops does not count as one-shot, and
    // a cat in the set "animal" does not serve "char".
    write("skeletons.json",
          R"([{"set": "animal", "armatures": ["cat"], "looping": ["walk"], "once": ["eat", "die"],
        "parts": [{"bones": ["head"], "looks": ["x", "y"]}, {"bones": ["feed"]},
                  {"bones": ["tail", "wing"], "optional": true, "looks": ["x"]}]},
        {"set": "char", "armatures": ["cat"], "parts": []}])");
    writeRig(R"("bones": [{"name": "head", "looks": {"x": "one"}}, {"name": "tail", "looks": {"y": "one"}}],
        "animations": {"walk": {"duration": 1, "loop": true}, "eat": {"duration": 1, "loop": true}})");
    EXPECT_THAT(namedAsMissing(),
                ElementsAre(R"(animal cat: look "y" of head)", R"(animal cat: bone "feed")",
                            R"(animal cat: look "x" of tail)", R"(animal cat: one-shot animation "eat")",
                            R"(animal cat: one-shot animation "die")", R"(char cat: armature "cat")"));
}

TEST_F(Rig, NamesTheFileAndPlaceOfAFault) {
    // Leaves three braces open after the value for bone a, which is why the cases that use it end
    // in so many.
    const std::string moving =
        R"("bones": [{"name": "a"}], "animations": {"hop": {"duration": 1, "tracks": {"a": )";
    const std::pair<std::string, const char*> faults[] = {
        {R"("bones": [)", "parse error"},
        {R"("include": ["cat.rig.json"])", "includes itself"},
        {R"("bones": [{"name": "a", "picture": "gone"}])", "(bone a): there is no #gone"},
        {R"("bones": [{"name": "a", "parent": "gone"}])", R"((bone a): there is no bone "gone")"},
        {R"("bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}])", "circle"},
        {R"("bones": [{"name": "a"}, {"name": "a"}])", "twice"},
        {R"("bones": [{"name": "a", "pivto": [0, 0]}])", "pivto"},
        {R"("bones": [{"name": "a"}, {"name": "b"}], "backOrder": ["a", "a"])", "backOrder"},
        {R"("animations": {"hop": {"duration": 0}})", "(animation hop): its duration"},
        {moving + R"({"spin": 1}}}})", R"((animation hop, bone a): "spin")"},
        {moving + R"({"x": [[0.5, 1], [0.2, 1]]}}}})", "times must rise"}};
    for (const auto& [members, message] : faults) {
        writeRig(members);
        EXPECT_THAT(bakeError(), AllOf(HasSubstr("cat.rig.json"), HasSubstr(message)));
    }
}

} // namespace
} // namespace pimsy::bake
