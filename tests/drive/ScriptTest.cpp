/*
 * Drives the game through the text commands of runScript and checks the JSON that comes back, one
 * object a line. The app lives for the whole of a test, so what one script does is still there for
 * the next: the state it reached or the field it focused. Tests that expect success call run,
 * which fails on a refused command; the test of bad commands reads the raw answers instead.
 */
#include "drive/Script.h"

#include "core/Json.h"
#include "core/Text.h"
#include "desktop/files/Files.h"
#include "engine/scene/TextInput.h"
#include "play/PlayTest.h"

#include <fstream>

namespace pimsy {
namespace {

using testing::Contains;

class ScriptTest : public PlayTest {
protected:
    std::vector<Json> answersTo(const std::string& script) {
        std::istringstream commands(script);
        std::ostringstream output;
        runScript(driver(), commands, output);
        std::vector<Json> answers;
        // Without the trim, a newline after the last answer would leave an empty piece, which is
        // no JSON.
        for (const std::string& line : split(trim(output.str()), '\n'))
            answers.push_back(parseJson(line));
        return answers;
    }

    /// The last answer of a script in which every command must succeed.
    Json run(const std::string& script) {
        const std::vector<Json> answers = answersTo(script);
        for (const Json& answer : answers)
            EXPECT_EQ(member(answer, "ok"), true) << answer;
        // back needs at least one answer, so the script must hold a command.
        return answers.back();
    }

    static constexpr const char* INTO_THE_GAME =
        "step 60\ntapframe termsOk0000\nstep 60\ntapframe playBtn0000\nuntil screen game\n";
};

TEST_F(ScriptTest, PlaysIntoTheGameAndReportsIt) {
    options.size = WindowSize{400, 300};
    launch();
    const Json first = run("state");
    EXPECT_EQ(first["screen"], nullptr);
    EXPECT_EQ(run("step 5\nstate"), first) << "the state has all its keys before the scene is built";
    run(INTO_THE_GAME);

    Json state = run("until gameState 1\nstate");
    EXPECT_EQ(state["keeper"], Json::parse(R"({"x": 398, "y": 327, "hands": [-1, -1]})"));
    EXPECT_EQ(state["cages"].size(), 9);
    EXPECT_EQ(state["runaway"], nullptr);

    EXPECT_THAT(run("calls")["calls"], Contains(testing::Truly([](const Json& call) {
                    return call["kind"] == "sound" && call["name"] == "msound0";
                })));
    // The reading above emptied the record, so nothing is told twice.
    EXPECT_EQ(run("calls")["calls"], Json::array());
    EXPECT_THAT(run("scene")["nodes"],
                Contains(Json::parse(R"({"frame": "gameBg10000", "x": 0, "y": 25, "w": 800, "h": 415})")));

    run("shot " + (folder / "a shot.png").string());
    EXPECT_EQ(PngJpegCodec().decode(readFile(folder / "a shot.png").value()).value().height, 300);
    EXPECT_EQ(run("state"), state) << "drawing changes nothing";
}

TEST_F(ScriptTest, ABadCommandIsAnsweredWithAnErrorAndTheNextStillRuns) {
    launch();
    for (const std::string bad : {"", "dance", "step", "step -1", "step 1.5", "step 1e99", "tap 1",
                                  "tap 1 2 3", "tap nan 2", "focus 2", "back now", "type hello",
                                  "pick /absent", "shot /absent/a.png", "tapframe absent", "\xFF"}) {
        // Three answers come from four commands: the refusal, the good step and quit, after which
        // the last step is not answered.
        const auto answers = answersTo(bad + "\nstep 1\nquit\nstep 1");
        ASSERT_EQ(answers.size(), 3) << bad;
        EXPECT_EQ(answers[0]["ok"], false) << bad;
        EXPECT_NE(answers[0]["error"], "") << bad;
        EXPECT_EQ(answers[1]["ok"], true) << bad;
    }
}

TEST_F(ScriptTest, TypesAndGivesAPickedPictureOnce) {
    launch();
    auto& field = engine().overlay.add<TextInput>(200, 30, TextStyle{}, 10);
    // The tap gives the field the focus. Six characters are typed and two erased, counted as
    // characters and not as bytes.
    run("tap 100 15\ntype 핌지 zoo\nerase 2");
    EXPECT_EQ(field.text(), "핌지 z");

    // The stream is a temporary, so the file is closed and whole before a command reads it.
    std::ofstream(folder / "photo") << "pixels";
    std::vector<std::string> given;
    run("pick " + (folder / "photo").string() + "\nstep 2");
    const Handle choice = platform().gallery.pick([&](const std::string& bytes) { given.push_back(bytes); });
    // Two pictures are offered but only one was asked for, so the callback must run once.
    run("step 2\npick " + (folder / "photo").string() + "\nstep 2");
    EXPECT_THAT(given, testing::ElementsAre("pixels"));
}

TEST_F(ScriptTest, ASilentServerRunsIntoTheGamesOwnTimeOut) {
    start();
    EXPECT_EQ(run("network silent\ntapframe playBtn0000\nstep 30\nstate")["loading"], true);
    run("until message conn_err");
}

} // namespace
} // namespace pimsy
