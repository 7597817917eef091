/*
 * Runs the engine by hand: the frames of a test go through step(), which counts each in the fake
 * app before the engine runs it.
 */
#include "support/GameTest.h"

#include "core/SingleInstance.h"

namespace pimsy {

GameTest::~GameTest() {
    // The scene is emptied while the single instances and the engine still exist.
    engine.overlay.removeChildren();
    engine.stage.removeChildren();
    dropInstances();
}

void GameTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        ++fake.app.framesRun;
        engine.frame();
    }
}

void GameTest::tap(Point position) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        engine.touch(0, phase, position);
        step();
    }
}

void GameTest::tap(std::string_view frame) {
    const auto node = find(frame);
    // A failure leaves only this method; the test itself goes on.
    ASSERT_TRUE(node) << frame << " is not on show";
    tap(node->bounds.centre());
}

std::optional<SceneNode> GameTest::find(std::string_view frameOrText) const {
    return findInScene(engine, frameOrText);
}

} // namespace pimsy
