// "Up" points left and "Down" points right, until the phone is turned clockwise.
#include "design/Level50.h"
#include "levels/level.h"

class UI_Level50 final : public Level<design::Level50> {
public:
    void Init() override {
        awaitMotion(Motion::TurnedClockwise, [this] { check(); });
    }

private:
    void check() { win(); }
};

template struct ui::Binding<UI_Level50>;
