/*
 * Runs the stage and the overlay, and keeps the one living engine in `current`. A frame advances
 * the clock first and animates only if the engine is still running. A touch gets its target when
 * it begins, and its later phases are matched by id.
 */
#include "engine/Engine.h"

#include "engine/render/Canvas.h"

#include <stdexcept>

namespace pimsy {
namespace {

Engine* current = nullptr;

} // namespace

Engine& engine() {
    if (!current)
        throw std::logic_error("no engine is running");
    return *current;
}

Engine::Engine(Platform& services, Random& chance, Random& sideChance)
    : platform(services), random(chance), sideRandom(sideChance) {
    if (current)
        throw std::logic_error("an engine is running already");
    current = this;
}

Engine::~Engine() {
    // What the trees own may still need the engine while it is destroyed.
    overlay.removeChildren();
    stage.removeChildren();
    current = nullptr;
}

void Engine::frame() {
    clock.advance();
    clockTicked.emit();
    // Checked after the tick, so a listener that stops the engine there also stops this frame's
    // animation.
    if (!_running)
        return;
    animate.emit();
    enterFrame.emit();
}

void Engine::paint(Canvas& canvas) const {
    stage.paint(canvas, {});
    overlay.paint(canvas, {});
}

void Engine::stop() {
    _running = false;
    cancelTouches();
}

void Engine::touch(int id, TouchPhase phase, Point position) {
    if (phase != TouchPhase::Began) {
        _touches.follow(id, phase, position);
        return;
    }
    _touches.begin(id, position, targetAt(position));
}

bool Engine::reaches(const DisplayObject& object, Point position) {
    const DisplayObject* target = targetAt(position);
    // Climbs from the target through its parents; with no target, the answer is false.
    while (target && target != &object)
        target = target->parent();
    return target != nullptr;
}

DisplayObject* Engine::targetAt(Point position) {
    // The overlay is asked even when stopped, the stage only while running.
    DisplayObject* const onOverlay = overlay.hitTest(position);
    return onOverlay || !_running ? onOverlay : stage.hitTest(position);
}

} // namespace pimsy
