#pragma once

#include "core/launch.h"
#include "hosts/common/shell.h"
#include "hosts/web/page_services.h"
#include "hosts/web/pose_filter.h"
#include "hosts/web/rehearsal.h"

namespace web {

// Lends the engine the page, and runs the game in it.
class WebHost : engine::Keyboard {
public:
    WebHost(const Settings& settings, std::uint32_t randomSeed);

    void frame();
    // The canvas has that size now, and may have been wiped.
    void fit(engine::Vec2 size, bool showsStrip);
    // `seconds` is when the reading was taken.
    void sense(engine::Acceleration reading, double seconds);

    hosts::Shell& shell() { return shell_; }

private:
    void open(engine::Rect field, const std::string& text) override;
    void close() override;
    void draw();

    engine::SystemClock clock_;
    PageStorage storage_;
    PageResources resources_;
    PageSpeaker speaker_;
    PageTypesetter typesetter_;
    PageLog log_;
    PoseFilter poses_;
    hosts::Shell shell_;
    Launch launch_;
    engine::Vec2 size_;
    std::optional<Rehearsal> shown_;  // the frame that is on the canvas
    bool showsStage_ = false;
};

}  // namespace web
