#pragma once

#include <optional>

namespace pimsy {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
};

[[nodiscard]] double distance(Point a, Point b);

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect intersected(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `rotation` radians, both about `pivot`, which lands on `position`.
    [[nodiscard]] static Matrix placing(Point position, Point scale, double rotation, Point pivot);

    [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The bounds of the mapped rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;

    /// None when the map flattens the plane.
    [[nodiscard]] std::optional<Matrix> inverted() const;

    /// The map that applies `inner` first.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace pimsy
