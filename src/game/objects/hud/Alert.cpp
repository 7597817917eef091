/*
 * Runs one banner, made of a picture and two text fields, in two ways. `init` picks a sentence by
 * kind, fills in the animal's name, slides the banner in and sets a timer that takes it down;
 * `welcome` sets no timer. Both go through `show`, which lays out the fields and turns `visible`
 * on. That flag doubles as the busy mark, so an announcement that arrives while it is set is
 * dropped, not queued.
 */
#include "game/objects/hud/Alert.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/assets/Assets.h"
#include "game/manager/holdings/AnimalData.h"

#include <fmt/core.h>

namespace pimsy {
namespace {

constexpr double NAME_WIDTH = 90;
constexpr double NAME_HEIGHT = 20;
constexpr double MESSAGE_WIDTH = 340;
constexpr double TEXT_HEIGHT = 20;
constexpr double TEXT_TOP = -1;
// The name field spans 242 to 332 in a greeting, and the message starts right where it ends.
constexpr double WELCOME_LEFT = 242;

constexpr double SLIDE = 30;
constexpr double MESSAGE_SECONDS = 4;

enum BannerFrame { WELCOME, MESSAGE };

/// By `AlertKind`. {0} is the animal's name; {1} and {2} are the Korean name as a subject and as an object.
constexpr Localized MESSAGES[] = {
    {"{1} 배고파 해요. 먹이를 주지 않으면 화낼 것 같아요.",
     "{0} feels hungry. If you dont feed {0}, {0} will be angry."},
    {"{1} 아파요! 빨리 치료해 주세요.", "{0} is sick! Please treat {0} quickly!"},
    {"{1} 티슈를 달라고 하네요. 배가 많이 아픈가 봐요.", "{0} want toilet paper. {0} has a stomachache."},
    {"{1} 심심한가 봐요. 빨리 공을 주세요.", "{0} feels boring. Please give a ball quickly to {0}"},
    {"{0} 우리가 너무 지저분 해서 싫대요.", "{0} cage is dirty."},
    {"{1} 탈출 했어요! 철창을 클릭 후 동물을 잡아주세요.",
     "{0} escaped! Please click the cage and capture {0}"},
    {"{1} 애기를 낳았어요. 축하해 주세요~.", "{0} had a baby. Please celebrate {0}"},
    {"손님이 {2} 괴롭히고 있어요. 말려 주세요.", "The guest is teasing {0}. Please stop the guest."},
    {"창고 재료가 모자라요. 충전해 주세요.", "The warehouse is empty. Please fill it up."},
    {"공이 없네요. 충전해 주세요.", "The ball is empty. Please fill it up."},
};

// The leading space parts this text from the name, which stands in a field of its own before it.
constexpr Localized WELCOME_MESSAGE{" 님의 제 {}동물원에 오신 걸 환영합니다.", " welcome to zoo{}"};

TextStyle styled(Align horizontal) {
    return {.size = 12, .bold = true, .horizontal = horizontal, .shrinkToFit = true};
}

} // namespace

Alert::Alert()
    : _picture(add<MovieClip>(Assets::getAtlas().clip("alertPop"))),
      _name(addAt<TextField>({WELCOME_LEFT, TEXT_TOP + (TEXT_HEIGHT - NAME_HEIGHT) / 2}, NAME_WIDTH,
                             NAME_HEIGHT, styled(Align::Centre))),
      _message(addAt<TextField>({0, TEXT_TOP}, MESSAGE_WIDTH, TEXT_HEIGHT, styled(Align::Centre))) {
    touchable = visible = false;
}

void Alert::init(AlertKind kind, const MyAnimalData* animal) {
    if (visible)
        return;
    // Stays empty without an animal, which suits the two kinds whose sentences have no
    // placeholder.
    const std::string name = !animal ? "" : isKorean() ? animal->getKname() : animal->getEname();
    // The kind is used as an index, so `MESSAGES` must keep the order of `AlertKind`. Each
    // sentence picks the forms of the name it needs and ignores the rest.
    show(false, fmt::format(fmt::runtime(MESSAGES[static_cast<int>(kind)].text()), name,
                            withSubjectParticle(name), withObjectParticle(name)));
    y = -SLIDE;
    _sliding = Tween(0.3, Ease::BackIn).to(y, 0).start();
    // The 4 s include the 0.3 s slide.
    _hiding = delayedCall(MESSAGE_SECONDS, [this] { destroy(); });
}

void Alert::welcome(int zooNumber, const Localized& name) {
    // Drops a running timer too, which would otherwise take the greeting down after a few seconds.
    destroy();
    _name.setText(name.text());
    show(true, fmt::format(fmt::runtime(WELCOME_MESSAGE.text()), zooNumber));
    // A slide that was cut short leaves the banner part of the way down.
    y = 0;
}

void Alert::destroy() {
    visible = false;
    _sliding.reset();
    _hiding.reset();
}

void Alert::show(bool welcoming, std::string text) {
    // The frame comes first, as the next line centres the picture by its bounds.
    _picture.setFrame(welcoming ? WELCOME : MESSAGE);
    _picture.x = STAGE.centre().x - _picture.bounds().centre().x;
    _name.visible = welcoming;
    _message.x = welcoming ? WELCOME_LEFT + NAME_WIDTH : STAGE.centre().x - MESSAGE_WIDTH / 2;
    _message.setStyle(styled(welcoming ? Align::Start : Align::Centre));
    _message.setText(std::move(text));
    visible = true;
}

} // namespace pimsy
