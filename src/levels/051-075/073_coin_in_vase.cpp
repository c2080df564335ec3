// The coin drops out of the vase when the phone is turned over; then it has to be picked up.
#include "design/Level28.h"
#include "levels/level.h"

class UI_Level28 final : public Level<design::Level28> {
public:
    void Init() override {
        awaitMotion(Motion::UpsideDown, [this] { sucess(); });
        coin().onClick.set([this] { win(Guard::Blocker); });
    }

private:
    static constexpr float fallDistance = 100;
    static constexpr double fallSeconds = 0.5;

    ui::Object& coin() const { return *m_n374; }
    ui::Object& vase() const { return *m_n373; }

    // Up the screen is down for a phone that is upside down.
    void sucess() {
        coin().setVisible(true);
        coin().setPosition(vase().position());
        coin().tweenMoveY(vase().y() - fallDistance, fallSeconds);
    }
};

template struct ui::Binding<UI_Level28>;
