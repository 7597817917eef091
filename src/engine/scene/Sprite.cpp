/*
 * Keeps children in drawing order, and paints them forwards but hit-tests them backwards.
 * `_children` lists them all, while `_owned` holds only those that the sprite must destroy. Every
 * removal goes through `removeChild`, whether it starts from the sprite or from a dying child,
 * which keeps the two lists and the child's `_parent` in step.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Canvas.h"

#include <stdexcept>

namespace pimsy {

void Sprite::attach(DisplayObject& child) {
    if (child._parent)
        throw std::logic_error("the display object has a parent already");
    child._parent = this;
    _children.push_back(&child);
}

void Sprite::removeChild(DisplayObject& child) {
    // `childIndex` throws for a stranger before anything has changed.
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(childIndex(child)));
    child._parent = nullptr;
    const auto owner = std::ranges::find(_owned, &child, &std::unique_ptr<DisplayObject>::get);
    if (owner == _owned.end())
        return;
    // The child dies only once the lists are whole again, since its destructor may come back here.
    const auto dying = std::move(*owner);
    _owned.erase(owner);
}

void Sprite::removeChildren() {
    // Newest first, as members are: a child may refer to those made before it.
    while (!_owned.empty())
        removeChild(*_owned.back());
    while (!_children.empty())
        removeChild(*_children.back());
}

std::size_t Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(_children, &child);
    if (found == _children.end())
        throw std::logic_error("the display object is no child of this sprite");
    return static_cast<std::size_t>(found - _children.begin());
}

void Sprite::setChildIndex(const DisplayObject& child, std::size_t index) {
    const auto from = _children.begin() + static_cast<std::ptrdiff_t>(childIndex(child));
    // An index past the end means the top. The list cannot be empty here, since `childIndex` would
    // have thrown.
    const auto to = _children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size() - 1));
    // Moving A to 2 in A, B, C, D rotates the first three and gives B, C, A, D. The other branch
    // does the same downwards.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

Rect Sprite::bounds() const {
    Rect all;
    for (const DisplayObject* child : _children)
        if (child->visible)
            all = all.united(child->boundsInParent());
    // The clip limits the bounds, but the mask does not.
    return clipRect ? all.intersected(*clipRect) : all;
}

void Sprite::paintContent(Canvas& canvas, const Placement& placement) const {
    // The clip is pushed outside the mask, and the pops below undo them in reverse. Each pop must
    // repeat the condition of its push.
    if (clipRect)
        canvas.pushClip(placement.matrix.apply(*clipRect));
    if (mask)
        canvas.pushMask(*mask, placement.matrix);
    for (const DisplayObject* child : _children)
        child->paint(canvas, placement);
    if (mask)
        canvas.pop();
    if (clipRect)
        canvas.pop();
}

DisplayObject* Sprite::hitContent(Point local) {
    if (clipRect && !clipRect->contains(local))
        return nullptr;
    // From the top down, so that the child drawn last gets the touch where several overlap. The
    // sprite itself is never the hit: gaps between children let touches through.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (DisplayObject* hit = (*child)->hitTest(local))
            return hit;
    return nullptr;
}

} // namespace pimsy
