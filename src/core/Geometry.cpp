/*
 * Does the arithmetic for rectangles and affine maps. Placing builds a map from position, scale,
 * rotation and pivot, and the other methods carry rectangles through a map or undo it.
 */
#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace pimsy {

double distance(Point a, Point b) {
    const Point apart = a - b;
    return std::sqrt(apart.x * apart.x + apart.y * apart.y);
}

Rect Rect::united(const Rect& other) const {
    if (empty() || other.empty())
        return empty() ? other : *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    // Rectangles that lie apart would give a negative size, so it is held at zero and the result
    // counts as empty.
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Matrix Matrix::placing(Point position, Point scale, double rotation, Point pivot) {
    Matrix matrix{.a = scale.x, .d = scale.y};
    if (rotation != 0) {
        const double cos = std::cos(rotation);
        const double sin = std::sin(rotation);
        matrix = {scale.x * cos, scale.x * sin, -scale.y * sin, scale.y * cos};
    }
    // The shift is still zero here, so this finds where the pivot lands without one. With scale 2,
    // pivot (10, 0) and position (100, 50), the pivot lands on (20, 0) and the shift becomes (80,
    // 50).
    const Point origin = position - matrix.apply(pivot);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Rect Matrix::apply(const Rect& rect) const {
    const Point centre = apply(rect.centre());
    // Absolute values keep the size positive under flips and turns: a quarter turn makes a 4 by 2
    // rectangle 2 by 4.
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0)
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace pimsy
