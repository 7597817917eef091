#pragma once

#include "core/Json.h"
#include "core/SingleInstance.h"
#include "engine/scene/Image.h"
#include "game/manager/online/HouseAdLink.h"

namespace pimsy {

/// The banner in the stage's top-left corner that promotes our other games, one at each showing.
class HouseAdMgr : public Image, public SingleInstance<HouseAdMgr> {
public:
    /// The most turns that one game gets in the rotation, whatever its score.
    static constexpr int MAX_SCORE = 1000;

    HouseAdMgr() { visible = false; }

    /// Builds the rotation from the start-up configuration and shows its first banner. By chance it also
    /// asks whether to try that game.
    void init(const Json& configuration);

    /// Shows the current entry, for the display time from its picture's arrival.
    void show();

    /// Ends the showing; the next one has the next entry.
    void hide();

private:
    struct Entry {
        HouseAdLink link;
        std::string img;
        std::string title;
    };

    void buildRotation(const Json& list);
    void present(const FrameRef& picture);
    void followBanner() const;
    void showAirAlert();
    [[nodiscard]] const Entry& current() const { return _entries[_rotation[_index]]; }

    std::vector<Entry> _entries;
    std::vector<std::size_t> _rotation; ///< Each entry's place, as often as its score says.
    std::size_t _index = 0;
    std::string _path;
    int _seconds = 0;
    Handles _showing;
    Handle _alert;
};

} // namespace pimsy
