// Tipping the phone pours the coins out, but only if a finger keeps the envelope from sliding.
#include "design/Level58.h"
#include "levels/level.h"

// Whether a finger is on the envelope at the moment of tipping decides between pouring and sliding
// off.
class UI_Level58 final : public Level<design::Level58> {
public:
    void Init() override {
        Vector = envelope().position();
        awaitTipping();
        envelope().onTouchBegin.set([this](ui::Event& context) { press(context); });
        envelope().onTouchEnd.set([this] { isPress = false; });
    }

private:
    ui::Object& envelope() const { return *m_n186; }
    ui::Transition& slideOff() const { return *m_t0; }
    ui::Transition& pourOut() const { return *m_t1; }

    void awaitTipping() {
        awaitMotion(Motion::TurnedClockwise, [this] { check(); });
    }

    // Capturing brings the lift back here even if the finger has slid away, so isPress can't stay
    // set. A press during the slide is ignored, as it comes too late to hold anything.
    void press(const ui::Event& context) {
        context.captureTouch();
        if (!slideOff().isPlaying()) {
            isPress = true;
        }
    }

    void check() {
        if (!touchable()) {
            return;
        }
        if (isPress) {
            setTouchable(false);
            // The level counts as solved before the coins pour, and win() follows when they are
            // out.
            solve(Guard::Blocker);
            pourOut().play([this] { win(); });
            return;
        }
        slideOff().play([this] {
            // The envelope must be back on its shelf before the next tipping is awaited.
            envelope().setPosition(Vector);
            awaitTipping();
            showWrong();
        });
    }

    bool isPress = false;
    Vec2 Vector;  // the envelope's place on the shelf
};

template struct ui::Binding<UI_Level58>;
