#pragma once

#include "engine/atlas/Frame.h"
#include "engine/scene/DisplayObject.h"

#include <span>

namespace pimsy {

/// A container: its children are drawn in order, each above those before it.
///
/// A derived class can build its parts where it declares them:
///     Image& _board = addAt<Image>({10, 20}, frame);
class Sprite : public DisplayObject {
public:
    ~Sprite() override { removeChildren(); }

    /// Children show and take touches only inside this rectangle of the sprite's own coordinates.
    std::optional<Rect> clipRect;

    /// Children show only through the pixels of this picture, which lies at the sprite's origin.
    FrameRef mask;

    /// Makes a child on top, which the sprite owns.
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <typename T, typename... Args>
    T& addAt(Point position, Args&&... args) {
        T& child = add<T>(std::forward<Args>(args)...);
        child.moveTo(position);
        return child;
    }

    template <typename T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        attach(adopted);
        _owned.push_back(std::move(child));
        return adopted;
    }

    /// Puts an object that is owned elsewhere on top. It leaves by itself when it is destroyed.
    void attach(DisplayObject& child);

    /// Takes the child out, and destroys it if the sprite owns it.
    void removeChild(DisplayObject& child);
    void removeChildren();

    /// Moves the child to that place, shifting those in between.
    void setChildIndex(const DisplayObject& child, std::size_t index);
    [[nodiscard]] std::size_t childIndex(const DisplayObject& child) const;
    [[nodiscard]] std::span<DisplayObject* const> children() const { return _children; }

    /// Around the visible children.
    [[nodiscard]] Rect bounds() const override;

protected:
    void paintContent(Canvas& canvas, const Placement& placement) const override;
    [[nodiscard]] DisplayObject* hitContent(Point local) override;

private:
    std::vector<DisplayObject*> _children;
    std::vector<std::unique_ptr<DisplayObject>> _owned;
};

} // namespace pimsy
