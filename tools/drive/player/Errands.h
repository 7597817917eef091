#pragma once

namespace pimsy {

class InGame;
class MapObject;

/// Where a sensible player would send the idle keeper next, if anywhere: after the runaway, then teasers,
/// orders, snacks, drinks and garbage.
[[nodiscard]] const MapObject* nextErrand(const InGame& zoo);

} // namespace pimsy
