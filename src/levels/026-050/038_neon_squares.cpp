// Laid over the rectangle, the square cuts it into two squares.
#include "design/Level63.h"
#include "levels/fitting.h"
#include "levels/level.h"

class UI_Level63 final : public Level<design::Level63> {
public:
    void Init() override {
        joinOnDrop(*this, {&rectangle(), &square(), {0, squareSide}}, Guard::Blocker,
                   [this] { quickWin(Guard::Blocker); });
        m_n207->setDraggable(true);  // the circle
        m_n208->setDraggable(true);  // the star
    }

private:
    static constexpr float squareSide = 131;

    ui::Object& rectangle() const { return *m_n205; }
    ui::Object& square() const { return *m_n206; }
};

template struct ui::Binding<UI_Level63>;
