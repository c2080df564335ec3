// The door marked "Exit" is only paint. The way out is the left edge of the screen.
#include "design/Level29.h"
#include "levels/level.h"

// Four buttons move the horse 40 at a time, two along each axis. Contact is checked at every tween
// update, not just at the end of a step, so the horse is caught in mid-step. The painted door
// sends it back to its start, and the way out wins.
class UI_Level29 final : public Level<design::Level29> {
public:
    void Init() override {
        paintedDoor().m_n377->setText(translated("Exit", "出口"));
        vector = horse().position();
        m_n380->onClick.set([this] { stepDown(-stride); });
        m_n379->onClick.set([this] { stepAcross(-stride); });
        m_n381->onClick.set([this] { stepAcross(stride); });
        m_n382->onClick.set([this] { stepDown(stride); });
    }

private:
    static constexpr float stride = 40;
    static constexpr double stepSeconds = 0.1;

    ui::Object& horse() const { return *m_n375; }
    UI_bg29& paintedDoor() const { return *m_n376; }
    ui::Object& wayOut() const { return *m_n378; }

    void stepAcross(float distance) {
        follow(tweenerX, horse().tweenMoveX(horse().x() + distance, stepSeconds));
    }

    void stepDown(float distance) {
        follow(tweenerY, horse().tweenMoveY(horse().y() + distance, stepSeconds));
    }

    // Only the step on the same axis is replaced. A second tap when the horse has gone 20 of its
    // 40 aims 40 further from there, so it stops at 60, not 80.
    void follow(ui::Tween& tweener, const ui::Tween& step) {
        tweener.kill();
        tweener = step;
        tweener.onUpdate([this] { check(); });
    }

    void check() {
        if (overlaps(paintedDoor(), horse())) {
            halt();
            horse().setPosition(vector);
            showWrong({.at = vector, .then = [this] { setTouchable(true); }});
        } else if (overlaps(wayOut(), horse())) {
            halt();
            win();
        }
    }

    // Both steps must end before the horse is put back, or one of them would go on moving it.
    void halt() {
        tweenerX.kill();
        tweenerY.kill();
        setTouchable(false);
    }

    Vec2 vector;  // where the horse starts
    // A step along each axis can be under way at once.
    ui::Tween tweenerX, tweenerY;
};

template struct ui::Binding<UI_Level29>;
