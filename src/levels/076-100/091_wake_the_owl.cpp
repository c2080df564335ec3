// Owls wake at night, and night falls when the sun is dragged off the screen.
#include "design/Level10.h"
#include "levels/level.h"

class UI_Level10 final : public Level<design::Level10> {
public:
    void Init() override {
        sun().setDraggable(true);
        sun().onDragEnd.add([this] { m_n0_onDragEnd(); });
    }

private:
    ui::Object& sun() const { return *m_n0; }

    // Only the sun's top-left corner counts. The level is as large as the screen.
    void m_n0_onDragEnd() {
        const Vec2 corner = sun().position();
        if (corner.x < 0 || corner.y < 0 || corner.x > width() || corner.y > height()) {
            winBy(*m_win);
        }
    }
};

template struct ui::Binding<UI_Level10>;
