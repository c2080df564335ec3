// The prize wheel is rigged: no spin stops on the trophy, but a finger can turn it there.
#include "design/Level72.h"
#include "levels/level.h"
#include "levels/swipe_turn.h"

// Start runs a spin that ends in a wrong answer, while a turn by finger is judged by its angle
// when it is let go.
class UI_Level72 final : public Level<design::Level72> {
public:
    void Init() override {
        setMultiTouch(false);
        startButton().onClick.set([this] { startSpin(); });
        videoButton().onClick.set([this] { noVideoNotice().play(); });
        swipe.attach(wheel(), [this](float degrees) { release(degrees); });
    }

private:
    static constexpr double spinSeconds = 3;

    ui::Object& wheel() const { return *m_n283; }
    ui::Object& startButton() const { return *m_n282; }
    ui::Object& videoButton() const { return *m_n281; }
    ui::Transition& noVideoNotice() const { return *m_t2; }

    // The trophy fills one sixth of the wheel, borders excluded. A backward turn reaches the same
    // sector below -300: -330 is the same place as 30.
    static bool isOnTrophy(float degrees) {
        return (degrees > 0 && degrees < 60) || degrees < -300;
    }

    void startSpin() {
        startButton().setTouchable(false);
        // Targets count from zero. Without this, a wheel resting at 840 would not move if 840 were
        // drawn again.
        wheel().setRotation(0);
        // A draw of 2 gives 840, two full turns and 120 degrees, already past the trophy's 0 to
        // 60.
        const auto losingStop = static_cast<float>(randomInt(2, 6) * 60 + 720);
        spin = wheel().tweenRotate(losingStop, spinSeconds).onComplete([this] {
            showWrong({.then = [this] { startButton().setTouchable(true); }});
        });
    }

    void release(float degrees) {
        if (isOnTrophy(degrees)) {
            spin.kill();  // caught in mid-spin, the wheel stays on the trophy
            win(Guard::Lock);
        }
    }

    SwipeTurn swipe;
    ui::Tween spin;
};

template struct ui::Binding<UI_Level72>;
