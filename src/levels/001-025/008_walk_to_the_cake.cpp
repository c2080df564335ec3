// The chocolate that bars her way comes loose, and makes the step that she needs on the way down.
#include "design/Level93.h"
#include "levels/level.h"
#include "ui/stage.h"

// Moves the girl one stride for each tap on an arrow, then checks what she overlaps. With no
// footing she falls in a tween whose every update looks for a landing: the wall or the plank stops
// the fall, and the cake wins. A fall that runs to its end, or a step off either side, shows the
// cross and puts her back at the start.
class UI_Level93 final : public Level<design::Level93> {
public:
    void Init() override {
        plank().setDraggable(true);
        vector = girl().position();
        m_n417->onClick.set([this] { stepRight(); });
        m_n418->onClick.set([this] { stepLeft(); });
    }

private:
    static constexpr float stride = 20;
    static constexpr float fallDepth = 700;
    static constexpr double fallSeconds = 2;

    ui::Object& cake() const { return *m_n409; }
    ui::Object& shelf() const { return *m_n411; }
    ui::Object& wall() const { return *m_n412; }
    ui::Object& girl() const { return *m_n413; }
    ui::Object& plank() const { return *m_n414; }
    bool isOn(const ui::Object& thing) const { return overlaps(girl(), thing); }

    void stepRight() {
        // The plank bars her only while it can be dragged. Once she has landed, it is fixed and
        // she may walk on across it.
        if (isOn(shelf()) && (isOn(wall()) || (isOn(plank()) && plank().draggable()))) {
            return;
        }
        girl().setX(girl().x() + stride);
        endStep(girl().x() >= ui::root().width());
    }

    void stepLeft() {
        if (isOn(shelf()) && isOn(plank())) {
            return;
        }
        girl().setX(girl().x() - stride);
        endStep(girl().x() <= 0);
    }

    void endStep(bool offScreen) {
        if (offScreen) {
            startOver();
        } else {
            check();
        }
    }

    void check() {
        if (isOn(shelf()) || isOn(wall()) || isOn(plank())) {
            return;
        }
        // No steps are taken in mid-air. Touch comes back with a landing, or with startOver when
        // there is none.
        setTouchable(false);
        gTweene = girl().tweenMoveY(girl().y() + fallDepth, fallSeconds);
        gTweene.onUpdate([this] { lookForLanding(); }).onComplete([this] { startOver(); });
    }

    void lookForLanding() {
        if (isOn(wall()) || isOn(plank())) {
            // This keeps her footing from being pulled away, and it also tells stepRight that the
            // plank no longer blocks her.
            plank().setDraggable(false);
            setTouchable(true);
            gTweene.kill();
        }
        if (isOn(cake())) {
            gTweene.kill();
            win(Guard::Blocker);
        }
    }

    void startOver() {
        showWrong({.then = [this] {
            gTweene.kill();  // a step taken under the cross may have begun a fall
            girl().setPosition(vector);
            plank().setDraggable(true);
            setTouchable(true);
        }});
    }

    Vec2 vector;        // where she starts
    ui::Tween gTweene;  // her fall
};

template struct ui::Binding<UI_Level93>;
