/*
 * Opens the SDL window and copies finished frames into its surface. The nested Sdl object starts
 * the video system before the window is created and, being declared first, quits it after the
 * window is destroyed. Frames are sized in pixels while SDL's window sizes are in points, hence
 * pixelsPerPoint().
 */
#include "hosts/desktop/window.h"

#include <algorithm>

#include "hosts/common/phone_strip.h"
#include "ui/stage.h"

namespace desktop {
namespace {

// Call it straight after the SDL call it judges, while SDL_GetError() still tells of that one.
void require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
}

}  // namespace

Window::Sdl::Sdl() {
    // Fingers and the mouse each arrive as themselves, and once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The frame is finished pixels already; a graphics driver would only add its start-up and
    // memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_getenv("WAYLAND_DISPLAY") ? "1" : "0");
    require(SDL_Init(SDL_INIT_VIDEO) == 0);
    // SDL can fall back on a driver that shows nothing; that is accepted only when SDL_VIDEODRIVER
    // is set.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
}

Window::Window() {
    SDL_Rect screen{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &screen);
    // At most nine tenths of the screen's height and never enlarged: a usable height of 1000 with
    // a stage 1200 high gives 0.75.
    const float scale = std::min(static_cast<float>(screen.h) * 0.9F / ui::stageSize.y, 1.0F);
    const engine::Vec2 size =
        (ui::stageSize + engine::Vec2{hosts::PhoneStrip::thickness, 0}) * scale;
    window_.reset(SDL_CreateWindow("Tamboro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.x), static_cast<int>(size.y),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    require(window_ != nullptr);
    SDL_SetWindowMinimumSize(window_.get(), 240, 360);
    // Asked for now so that a window without a surface fails here and not in show().
    require(SDL_GetWindowSurface(window_.get()) != nullptr);
    SDL_StopTextInput();
}

engine::Vec2 Window::size() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float Window::pixelsPerPoint() const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return size().x / static_cast<float>(width);
}

void Window::show(const std::uint8_t* pixels, engine::Vec2 size) {
    const auto width = static_cast<int>(size.x);
    // The window may have been resized since the frame was drawn.
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_.get())) {
        // Copies just the part both share; width * 4 remains the source's full row, so clipping
        // does not slant the picture.
        SDL_ConvertPixels(std::min(width, surface->w),
                          std::min(static_cast<int>(size.y), surface->h), SDL_PIXELFORMAT_RGB888,
                          pixels, width * 4, surface->format->format, surface->pixels,
                          surface->pitch);
        SDL_UpdateWindowSurface(window_.get());
    }
}

}  // namespace desktop
