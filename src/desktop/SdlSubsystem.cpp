/*
 * Holds one SDL subsystem for the object's lifetime; a holder that leaves none running also shuts
 * down SDL itself.
 */
#include "desktop/SdlSubsystem.h"

#include <SDL.h>

namespace pimsy {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : _flag(flag), _running(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts successful starts, so a failed one must not be matched with a quit.
    if (_running)
        SDL_QuitSubSystem(_flag);
    if (!SDL_WasInit(SDL_INIT_EVERYTHING))
        SDL_Quit();
}

} // namespace pimsy
