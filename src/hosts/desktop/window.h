#pragma once

#include <SDL.h>

#include "engine/host.h"
#include "hosts/native/handles.h"

namespace desktop {

// A resizable window that shows pixels drawn elsewhere.
class Window {
public:
    // Throws std::runtime_error when there is no display to open it on.
    Window();

    // In pixels, of which a high-density display has several to a window point.
    engine::Vec2 size() const;
    float pixelsPerPoint() const;
    void show(const std::uint8_t* pixels, engine::Vec2 size);

private:
    struct Sdl {
        Sdl();
        ~Sdl() { SDL_Quit(); }
    } sdl_;
    native::Handle<SDL_Window, SDL_DestroyWindow> window_;
};

}  // namespace desktop
