#pragma once

#include "core/Geometry.h"
#include "desktop/Options.h"
#include "engine/render/Texture.h"

#include <memory>

namespace pimsy {

class Engine;

/// A window with a GL context, over which the stage is stretched.
class Window {
public:
    struct Settings {
        std::string title;
        Bitmap icon;
        std::optional<WindowSize> size; ///< With none, the largest that is comfortable.
        bool fullscreen = false;
        bool offscreen = false; ///< Needs no display, and shows nowhere.
    };

    /// Throws a line fit for the user when there is no display or no OpenGL ES 2.
    explicit Window(Settings settings);
    ~Window();

    /// In real pixels, which on a dense display are more than the mouse's units.
    [[nodiscard]] Point viewport() const;

    /// The stage point under a position of the mouse.
    [[nodiscard]] Point toStage(int x, int y) const;

    /// Draws the engine's picture onto the window, unless it is already there.
    void show(const Engine& engine);
    [[nodiscard]] Bitmap capture(const Engine& engine);

    /// What is on the window was lost or damaged, and the next `show` draws it again.
    void spoil();

    /// Has a large texture loaded a little at each `upkeep`, so that its first use costs no frame.
    void loadAhead(TextureRef texture);

    /// Once a frame, drawn or not. Says whether the context was lost with the picture on it: a new one then
    /// stands in, on which the next `show` draws.
    bool upkeep();

    /// Starts afresh after the context was lost; the textures come back from their sources.
    void replaceContext();

private:
    struct Native;
    struct Context;

    void draw(const Engine& engine);

    std::unique_ptr<Native> _native;
    std::unique_ptr<Context> _context;
};

} // namespace pimsy
