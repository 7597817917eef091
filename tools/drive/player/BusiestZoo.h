#pragma once

namespace pimsy {

namespace server {
struct Progress;
}

/// Gives the account the first zoo that is most work to run and to draw: nine pairs with their babies, every
/// facility at its top level, and all the workers.
void makeBusiestZoo(server::Progress& progress, int stress = 0);

} // namespace pimsy
