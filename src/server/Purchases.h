#pragma once

#include "server/Accounts.h"
#include "server/Envelope.h"

namespace pimsy {
class Random;
}

namespace pimsy::server {

// What rubies and gold buy. Each takes its price from the progress, or throws a `Refusal`.

void addSlot(Progress& progress, const Envelope& envelope);
void buyAnimal(Progress& progress, const Envelope& envelope);
void extendZoos(Progress& progress, const Envelope& envelope);
void exchangeRubies(Progress& progress, const Envelope& envelope);

/// Gives the grade drawn; the client picks the animal.
[[nodiscard]] int drawGrade(Progress& progress, const Envelope& envelope, Random& random);

} // namespace pimsy::server
