/*
 * Lays out the consent panel and reports when both documents are agreed to. `addDocument` builds
 * each column, a scrolling `Reader` above a row with a tick box. A tick is stored nowhere but in
 * its box's frame, which `agreed` reads back. Clicking a row flips its box and redraws OK, and
 * clicking OK emits `accepted` if both boxes are ticked.
 */
#include "game/ui/TermsPop.h"

#include "engine/Engine.h"
#include "engine/scene/MovieClip.h"
#include "engine/scene/TextField.h"
#include "game/assets/Assets.h"
#include "game/ui/DragList.h"
#include "game/util/Language.h"

namespace pimsy {
namespace {

constexpr Point BOARD_AT{16, 74};
constexpr Point HEADING_AT{230, 8};
constexpr Point SUMMARY_AT{44, 98};
constexpr Point OK_AT{320, 396};
constexpr double TERMS_X = 44;
constexpr double PRIVACY_X = 408;
constexpr double READER_Y = 146;
constexpr double TICK_BOX_Y = 355;

// The frames of the tick boxes and of OK.
constexpr int ON = 0;
constexpr int OFF = 1;

constexpr Localized SUMMARY{
    "동물원 기록과 기기 ID는 게임 서버에 저장돼요. 다른 서버를 고르지 않으면 서버는 이 컴퓨터 안에 있어요.\n"
    "닉네임, 사진, 동물원은 랭킹에 공개되고, 전화번호를 넣어 두면 친구 찾기에 쓰여요.",
    "Your zoo and a device ID are kept by the game server, which runs on this computer unless you pick "
    "another.\n"
    "Rankings show your nickname, picture and zoo. Phone numbers that you supply are sent to find friends."};
constexpr Localized AGREE_TERMS{"이용약관에 동의합니다", "I agree to the Terms of Use"};
constexpr Localized AGREE_PRIVACY{"개인정보 처리방침에 동의합니다", "I agree to the Privacy Policy"};

/// A long text behind a window, scrolled by finger or wheel, with a thumb that shows the place.
class Reader : public Sprite {
public:
    explicit Reader(std::string_view text) {
        const TextStyle style{
            .size = 12, .horizontal = Align::Start, .vertical = Align::Start, .lineSpacing = 1.3};
        // The text is 348 - 30 = 318 wide and runs from 10 to 328, which keeps it clear of the
        // thumb at 334.
        const auto& field = _list.content.addAt<TextField>({MARGIN, MARGIN}, WIDTH - 3 * MARGIN, HEIGHT,
                                                           style, std::string(text));
        // How far the text can scroll: one that ends at 1000 gives 1000 + 20 - 204 = 816. The
        // minimum of 1 keeps the thumb's division below valid when the text fits the window.
        _range = std::max(field.textBounds().bottom() + 2 * MARGIN - HEIGHT, 1.0);
        _list.setLimit(-_range);
        _thumb.touchable = false;

        _listening += _list.arm();
        // Offsets run from 0 down to `-_range`, so at -408 of 816 the thumb is halfway down its
        // free travel.
        _listening += engine().enterFrame.connect(
            [this] { _thumb.y = -_list.offset() / _range * (HEIGHT - _thumb.height()); });
    }

private:
    static constexpr double WIDTH = 348;
    static constexpr double HEIGHT = 204;
    static constexpr double MARGIN = 10;

    // Declared ahead of `_thumb`, so that it is added first and the thumb lies on top.
    DragList& _list = add<DragList>(DragList::Direction::Vertical, WIDTH, HEIGHT, true);
    Image& _thumb = addAt<Image>({WIDTH - 14, 0}, Assets::getCommons().frame("termsThumb0000"));
    double _range = 1;
    Handles _listening;
};

} // namespace

TermsPop::TermsPop() {
    const TextureAtlas& commons = Assets::getCommons();
    add<Image>(commons.frame("panImage0000"));
    addAt<Image>(BOARD_AT, commons.frame("howtoPan0000"));
    addAt<MovieClip>(HEADING_AT, commons.clip("termsTitle")).setFrame(languageFrame());
    addAt<TextField>(SUMMARY_AT, 712, 42, TextStyle{.size = 13, .bold = true, .lineSpacing = 1.3},
                     SUMMARY.text());

    // The row listeners use `_chk1`, `_chk2` and `_ok`, so no click may arrive before the
    // constructor has set all three.
    _chk1 = &addDocument(TERMS_X, "TermsOfUse", AGREE_TERMS);
    _chk2 = &addDocument(PRIVACY_X, "PrivacyPolicy", AGREE_PRIVACY);
    _ok = &addAt<MovieClip>(OK_AT, commons.clip("termsOk"));
    _listening += _ok->onClick([this] {
        // OK takes clicks in its OFF frame too, so the ticks are checked here. Nothing may touch
        // the panel after the emit, as a listener may have destroyed it.
        if (agreed())
            accepted.emit();
    });
}

MovieClip& TermsPop::addDocument(double left, std::string_view asset, const Localized& agreement) {
    addAt<Image>({left, READER_Y}, Assets::getCommons().frame("termsWell0000"));
    addAt<Reader>({left, READER_Y}, Assets::create(asset));

    Sprite& row = addAt<Sprite>({left, TICK_BOX_Y});
    MovieClip& box = row.add<MovieClip>(Assets::getCommons().clip("termsChk"));
    const TextStyle style{.size = 15, .bold = true, .horizontal = Align::Start};
    // The label takes touches so that a click on the words flips the box as well.
    row.addAt<TextField>({box.width() + 4, 0}, 260, box.height(), style, agreement.text()).touchable = true;
    _listening += row.onClick([this, &box] {
        box.setFrame(box.frame() == ON ? OFF : ON);
        _ok->setFrame(agreed() ? ON : OFF);
    });
    return box;
}

bool TermsPop::agreed() const {
    return _chk1->frame() == ON && _chk2->frame() == ON;
}

} // namespace pimsy
