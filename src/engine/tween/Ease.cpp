#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace pimsy {
namespace {

/// Gives a back ease its overshoot of a tenth.
constexpr double OVERSHOOT = 1.70158;

double backIn(double t, double overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A ball that falls and rebounds three times, each time to a quarter of the height before.
double bounceOut(double t) {
    double time = t * 2.75; // In units of the first fall.
    double halfArc = 1;
    while (time > halfArc && halfArc > 0.125) {
        time -= 1.5 * halfArc;
        halfArc /= 2;
    }
    return 1 - (halfArc * halfArc - time * time);
}

double elasticOut(double t) {
    constexpr double PERIOD = 0.3;
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / PERIOD);
}

} // namespace

double eased(Ease ease, double t) {
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::QuadOut:
        return t * (2 - t);
    case Ease::BackIn:
        return backIn(t, OVERSHOOT);
    case Ease::BackOut:
        return 1 - backIn(1 - t, OVERSHOOT);
    case Ease::BackInOut:
        return t < 0.5 ? backIn(2 * t, OVERSHOOT * 1.525) / 2 : 1 - backIn(2 - 2 * t, OVERSHOOT * 1.525) / 2;
    case Ease::BounceOut:
        return bounceOut(t);
    case Ease::ElasticOut:
        return elasticOut(t);
    }
    return t;
}

} // namespace pimsy
