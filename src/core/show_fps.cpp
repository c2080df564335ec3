#include "core/show_fps.h"

#include <iomanip>
#include <sstream>

#include "engine/engine.h"

namespace {

constexpr engine::Rect labelBox{{0, 100}, {200, 200}};
constexpr float fontSize = 30;

}  // namespace

void ShowFPS::start() {
    i_Frames = 0;
    f_LastInterval = engine::current().realSecondsSinceStart();
}

void ShowFPS::update() {
    ++i_Frames;
    const double now = engine::current().realSecondsSinceStart();
    if (now > f_LastInterval + f_UpdateInterval) {
        f_Fps = i_Frames / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
        engine::current().requestRedraw();
    }
}

void ShowFPS::draw(engine::Canvas& canvas, const engine::Paint& paint) {
    std::ostringstream label;
    label << "FPS:" << std::fixed << std::setprecision(2) << f_Fps;
    const engine::Vec2 baseline = labelBox.origin + engine::Vec2{0, fontSize};
    canvas.drawText(label.str(), baseline, fontSize, engine::Color::rgb(0x000000), paint);
}
