// "Up" points left and "Down" points right, until the phone is turned clockwise.
#include "design/Level50.h"
#include "levels/level.h"

class UI_Level50 final : public Level<design::Level50> {
public:
    void Init() override {
        m_n101->setText(translated("Up", "上"));
        m_n102->setText(translated("Down", "下"));
        awaitMotion(Motion::TurnedClockwise, [this] { check(); });
    }

private:
    void check() { win(); }
};

template struct ui::Binding<UI_Level50>;
