#pragma once

#include "bench/figures.h"
#include "hosts/native/cairo_canvas.h"
#include "hosts/native/file_storage.h"
#include "playtest/game.h"

namespace bench {

// The game on a real save, drawn off screen at 750 × 1334 whenever a window would draw it.
class DrawnGame : public playtest::Game {
public:
    DrawnGame() : Game({}, {.storage = std::make_shared<native::FileStorage>(freshSaveFolder())}) {
        afterFrame = [this] { drawIfChanged(); };
        frame();
    }

    void drawIfChanged() {
        if (engine::current().needsRedraw()) {
            canvas_.beginFrame(static_cast<int>(ui::stageSize.x), static_cast<int>(ui::stageSize.y),
                               1, engine::surround);
            engine::current().draw(canvas_, {});
            canvas_.endFrame();
        }
    }

private:
    native::CairoCanvas canvas_{resources, typeface};
};

}  // namespace bench
