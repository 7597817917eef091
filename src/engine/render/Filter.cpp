/*
 * Builds the matrices for the colour adjustments and joins two of them into one. Each adjustment
 * starts from a plain gain and offset, which some then reshape cell by cell. The alpha row stays
 * the identity throughout, and no result is clamped here.
 */
#include "engine/render/Filter.h"

#include <cmath>
#include <numbers>

namespace pimsy {
namespace {

constexpr std::array<double, 3> LUMA{0.299, 0.587, 0.114};
constexpr int OFFSET = 4;

/// channel x gain + offset, alike for the three colours.
ColorMatrix levels(double gain, double offset) {
    ColorMatrix matrix;
    for (int channel = 0; channel < 3; ++channel) {
        matrix.rows[channel][channel] = gain;
        matrix.rows[channel][OFFSET] = offset;
    }
    return matrix;
}

} // namespace

ColorMatrix ColorMatrix::invert() {
    return levels(-1, 1);
}

// Each row still sums to 1, so greys keep their value. At -1 the gain is 0 and all three rows
// become the luma weights, which leaves only grey.
ColorMatrix ColorMatrix::saturation(double change) {
    ColorMatrix matrix = levels(1 + change, 0);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            matrix.rows[row][column] -= change * LUMA[column];
    return matrix;
}

ColorMatrix ColorMatrix::contrast(double change) {
    // Mid-grey holds still: 0.5 * (1 + change) - change / 2 is 0.5 for every change.
    return levels(1 + change, -change / 2);
}

ColorMatrix ColorMatrix::brightness(double change) {
    return levels(1, change);
}

ColorMatrix ColorMatrix::hue(double halfTurns) {
    // A turn about the grey axis that keeps the luma.
    constexpr double QUARTER_TURN[3][3] = {
        {-0.299, -0.587, 0.886}, {0.143, 0.140, -0.283}, {-0.701, 0.587, 0.114}};
    const double angle = halfTurns * std::numbers::pi;
    ColorMatrix matrix = saturation(std::cos(angle) - 1);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            matrix.rows[row][column] += std::sin(angle) * QUARTER_TURN[row][column];
    return matrix;
}

ColorMatrix ColorMatrix::tint(Rgba color, double amount) {
    // With amount 0.5 and color.r 255, a red of 0.2 becomes 0.1 + 0.5 = 0.6.
    ColorMatrix matrix = levels(1 - amount, 0);
    matrix.rows[0][OFFSET] = amount * color.r / 255;
    matrix.rows[1][OFFSET] = amount * color.g / 255;
    matrix.rows[2][OFFSET] = amount * color.b / 255;
    return matrix;
}

ColorMatrix operator*(const ColorMatrix& outer, const ColorMatrix& inner) {
    ColorMatrix product;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column <= OFFSET; ++column) {
            // The offsets behave as if `inner` had a fifth row of 0, 0, 0, 0, 1, so the outer
            // offset is added once.
            double sum = column == OFFSET ? outer.rows[row][OFFSET] : 0;
            for (int k = 0; k < 4; ++k)
                sum += outer.rows[row][k] * inner.rows[k][column];
            product.rows[row][column] = sum;
        }
    return product;
}

} // namespace pimsy
