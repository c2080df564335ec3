/*
 * Runs the game in a desktop window through SDL. Each pass of run fits the stage to the window,
 * handles the waiting events, advances a frame, draws if a redraw is wanted and then sleeps.
 * Mouse, touch and command keys go through shell_, which knows the stage's place, while text and
 * lifted touches go straight to the engine's input. The object also hands itself to the engine in
 * host(), to open and close text entry and to write the log. isTyping_ decides whether a key edits
 * text or turns the phone.
 */
#include "hosts/desktop/desktop_host.h"

#include <iostream>
#include <random>

#include "engine/engine.h"

namespace desktop {
namespace {

using engine::Vec2;
using hosts::Command;
using Kind = engine::Keystroke::Kind;

// Waking is most of what a still screen costs, so it wakes only for input and to keep timers going.
constexpr double secondsUntilDozing = 2;
// Without input, a dozing loop still turns about 20 times a second.
constexpr int dozeMilliseconds = 50;

engine::Input& input() {
    return engine::current().input;
}

}  // namespace

DesktopHost::DesktopHost(const std::string& packageFolder, const std::string& saveFolder,
                         bool english)
    : storage_(saveFolder), resources_(packageFolder), shell_(english) {}

engine::Host DesktopHost::host() {
    return {clock_,    storage_, resources_, speaker_,
            typeface_, *this,    *this,      std::random_device{}()};
}

void DesktopHost::run() {
    // The time of the last event or redraw, which decides when dozing begins; nextFrame is when
    // the coming frame is due.
    double lastStir = clock_.steadySeconds();
    for (double nextFrame = lastStir; isOpen_;) {
        // Compared on every pass, so a resize needs no event of its own. Touches and drawing use
        // the same fittedSize_ and so agree with the view.
        if (window_.size() != fittedSize_) {
            fittedSize_ = window_.size();
            shell_.fit({{}, fittedSize_}, true);
        }
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            handle(event);
            lastStir = nextFrame;
        }
        shell_.frame();
        if (engine::current().needsRedraw() && !isMinimised_) {
            draw();
            lastStir = nextFrame;
        }
        const double now = clock_.steadySeconds();
        // A late frame moves the schedule to now, so missed frames are dropped and not made up in
        // a burst. At 60 a second, a frame due at 10.000 puts the next at about 10.017, but if it
        // is already 10.030, that becomes the due time and the delay is 0.
        nextFrame = std::max(nextFrame + 1.0 / engine::current().targetFrameRate, now);
        if (now - lastStir < secondsUntilDozing) {
            // nextFrame is at least now, so the difference is not negative, which the unsigned
            // cast relies on.
            SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000));
        } else {
            // With a null event SDL leaves what arrived in the queue, for SDL_PollEvent to fetch
            // on the next pass.
            SDL_WaitEventTimeout(nullptr, dozeMilliseconds);
            // The wait ends at no particular frame time, so the schedule starts afresh from here.
            nextFrame = clock_.steadySeconds();
        }
    }
}

void DesktopHost::open(engine::Rect field, const std::string& /*text*/) {
    // The input method puts its candidates beside this.
    const float toPoints = 1 / window_.pixelsPerPoint();
    // The right-hand matrix applies first: the view takes the field to pixels, then the scaling
    // takes pixels to the window's points. At 2 pixels per point, pixel 300 becomes 150.
    const engine::Rect box =
        (engine::Matrix::scaling({toPoints, toPoints}) * shell_.view()).boundsOf(field);
    const SDL_Rect place{static_cast<int>(box.origin.x), static_cast<int>(box.origin.y),
                         static_cast<int>(box.size.x), static_cast<int>(box.size.y)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
    isTyping_ = true;
}

void DesktopHost::close() {
    SDL_StopTextInput();
    isTyping_ = false;
}

void DesktopHost::write(engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Info) {
        // Flushed by hand, since cout may hold lines back; cerr writes them out by itself.
        std::cout << line << '\n' << std::flush;
    } else {
        std::cerr << (level == engine::LogLevel::Error ? "error: " : "warning: ") << line << '\n';
    }
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            isOpen_ = false;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_MOUSEMOTION:
            shell_.mouseMove(inPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                shell_.mouseDown(inPixels(event.button.x, event.button.y));
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                shell_.perform(Command::Pin);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Not checked against the stage, so a drag that ends outside still lifts its
                // finger.
                shell_.hand.release();
            }
            break;
        case SDL_MOUSEWHEEL:
            // preciseY has fractions, so a smooth wheel or trackpad can move by part of a notch.
            shell_.hand.turnWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            input().type({Kind::Insert, event.text.text});
            break;
        case SDL_TEXTEDITING:
            // This text is still being composed; the finished text arrives as SDL_TEXTINPUT.
            input().type({Kind::Compose, event.edit.text});
            break;
        default:
            break;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        shell_.loseFocus();
    } else if (event.event == SDL_WINDOWEVENT_EXPOSED) {
        engine::current().requestRedraw();
    }
    // The flag is read at every window event, whatever its kind, and the engine hears of it only
    // when it changes.
    const bool minimised =
        (SDL_GetWindowFlags(SDL_GetWindowFromID(event.windowID)) & SDL_WINDOW_MINIMIZED) != 0;
    if (minimised != isMinimised_) {
        isMinimised_ = minimised;
        engine::current().setPaused(minimised);
    }
}

void DesktopHost::handleFinger(const SDL_TouchFingerEvent& event) {
    // Trackpads send finger events as well, but their positions are not places in the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // SDL's ids have 64 bits. The lowest 24 give 0 to 16777215, which keeps the pointer from being
    // negative, as touchDown requires.
    const auto pointer = static_cast<int>(event.fingerId & 0xFFFFFF);
    // SDL gives a finger's place as a fraction of the window: 0.25 across 1200 pixels is 300.
    const Vec2 point = Vec2{event.x, event.y} * fittedSize_;
    if (event.type == SDL_FINGERDOWN) {
        shell_.touchDown(pointer, point);
    } else if (event.type == SDL_FINGERMOTION) {
        shell_.touchMove(pointer, point);
    } else {
        input().release(pointer);
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Kind> edits{
        {SDLK_BACKSPACE, Kind::Backspace}, {SDLK_DELETE, Kind::Delete}, {SDLK_LEFT, Kind::Left},
        {SDLK_RIGHT, Kind::Right},         {SDLK_HOME, Kind::Home},     {SDLK_END, Kind::End},
        {SDLK_RETURN, Kind::Enter},        {SDLK_KP_ENTER, Kind::Enter}};
    static const std::map<SDL_Keycode, Command> commands{
        {SDLK_UP, Command::Upright},      {SDLK_LEFT, Command::TurnLeft},
        {SDLK_RIGHT, Command::TurnRight}, {SDLK_DOWN, Command::UpsideDown},
        {SDLK_s, Command::Shake},         {SDLK_p, Command::Pin}};

    const SDL_Keycode key = event.keysym.sym;
    // Escape works in both modes. The left and right arrows are in both maps, so isTyping_ chooses
    // between moving the caret and turning the phone. Edits accept repeats, so a held Backspace
    // goes on deleting, while a held command key acts once.
    if (key == SDLK_ESCAPE) {
        shell_.hand.liftAll();
    } else if (isTyping_ && edits.contains(key)) {
        input().type({edits.at(key)});
    } else if (!isTyping_ && event.repeat == 0 && commands.contains(key)) {
        shell_.perform(commands.at(key));
    }
}

Vec2 DesktopHost::inPixels(int x, int y) const {
    // Mouse events count in the window's points, but the shell wants pixels: at 2 pixels per
    // point, 300 becomes 600.
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * window_.pixelsPerPoint();
}

void DesktopHost::draw() {
    // The view's a is the scale that fit chose. Frame and window both get fittedSize_, so the
    // picture matches the fitted stage even if the window has changed size since.
    canvas_.beginFrame(static_cast<int>(fittedSize_.x), static_cast<int>(fittedSize_.y),
                       shell_.view().a, engine::surround);
    shell_.draw(canvas_);
    canvas_.endFrame();
    window_.show(canvas_.pixels(), fittedSize_);
}

}  // namespace desktop
