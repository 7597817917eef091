#pragma once

#include "game/ui/Messages.h"
#include "game/ui/Popup.h"

#include <deque>

namespace pimsy {

class AppShell;
class GameScreen;
class Image;
class SceneRoot;
class TextField;

/// The one modal message box. A message's id picks its wording, its buttons and what its OK does.
class PopMsg : public Popup {
public:
    PopMsg(SceneRoot& game, GameScreen& screen, AppShell& main);

    /// Shows the message in place of the one on show, unless that one is vital: then it waits its turn. A
    /// message whose data is not of the kind that its id names is not shown at all.
    void init(PopupId id, PopupData data = {});

    /// Shows the message after all that are on show or waiting.
    void reinit(PopupId id, PopupData data = {});

    /// Empty while the box is hidden.
    [[nodiscard]] std::string_view shownName() const;

private:
    struct Entry {
        PopupId id = PopupId::Notice;
        PopupData data;
    };

    void display(Entry entry);
    void showThumbnails();
    void addThumbnail(int code, Point position, double scale = 1);
    void confirm();
    void cancel();
    /// The question goes without its OK: gives back what the asker took away for it.
    void withdraw() const;
    void destroy();

    /// Closes the box after the purchase, or offers more rubies when there are too few.
    void spendRubies(const std::function<void()>& purchase);

    [[nodiscard]] int number() const { return std::get<int>(_shown.data); }
    [[nodiscard]] const std::vector<int>& numbers() const { return std::get<std::vector<int>>(_shown.data); }
    [[nodiscard]] int rubyPrice() const;
    [[nodiscard]] std::string value() const;

    SceneRoot& _game;
    GameScreen& _screen;
    AppShell& _main;
    Button& _ok;
    Button& _loneOk;
    Button& _cancel;
    TextField& _text;
    Sprite& _thumbnails;
    Image& _emblem;
    Entry _shown;
    std::deque<Entry> _queue;
};

} // namespace pimsy
