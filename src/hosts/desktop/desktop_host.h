/*
 * Gathers the desktop's clock, storage, resources, canvas, window and sound in one object that is
 * itself the engine's keyboard and log. The members build on one another, so the order of their
 * declaration is the order in which they must come to life.
 */
#pragma once

#include <functional>

#include "engine/calendar.h"
#include "hosts/common/shell.h"
#include "hosts/desktop/sdl_speaker.h"
#include "hosts/desktop/window.h"
#include "hosts/native/cairo_canvas.h"
#include "hosts/native/file_storage.h"

namespace desktop {

// Lends the engine a window, a speaker and a folder, and runs it.
class DesktopHost : engine::Keyboard, engine::LogSink {
public:
    DesktopHost(const std::string& packageFolder, const std::string& saveFolder, bool english);

    engine::Host host();
    // Runs the current engine until the window is closed.
    void run();

private:
    void open(engine::Rect field, const std::string& text) override;
    void close() override;
    void write(engine::LogLevel level, const std::string& line) override;

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    engine::Vec2 inPixels(int x, int y) const;
    void draw();

    engine::SystemClock clock_;
    native::FileStorage storage_;
    native::FolderResources resources_;
    native::PangoTypeface typeface_{resources_};
    native::CairoCanvas canvas_{resources_, typeface_};
    Window window_;
    // Stands below window_, so the audio device is closed before the window's SDL_Quit. Its
    // constructor may already call write() here, before shell_ and the members after it exist.
    SdlSpeaker speaker_{resources_, *this};
    hosts::Shell shell_;
    engine::Vec2 fittedSize_;
    bool isOpen_ = true;
    bool isMinimised_ = false;
    bool isTyping_ = false;
};

}  // namespace desktop
