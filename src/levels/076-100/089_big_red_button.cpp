// Leave the big red button alone for eight seconds. Every press starts the wait again.
#include <array>

#include "design/Level12.h"
#include "engine/engine.h"
#include "levels/level.h"

class UI_Level12 final : public Level<design::Level12> {
public:
    void Init() override {
        button().onClick.set([this] { press(); });
        waitSucess();
    }

private:
    enum ButtonPage { AtRest, Pressed };

    static constexpr int stepMilliseconds = 1000;
    static constexpr int firstCountdownStep = 6;
    static constexpr int winningStep = 9;

    UI_fang12& button() const { return *m_n367; }
    ui::Transition& gloat() const { return *m_t9; }

    void waitSucess() {
        if (++num >= firstCountdownStep) {
            showCountdown();
        }
        if (num == winningStep) {
            solve(Guard::Blocker);
            win(Guard::Lock);
        } else {
            engine::afterRealTime(stepMilliseconds, owner(), [this] { waitSucess(); });
        }
    }

    // The text of the present step, if it has one: 3, 2, 1, and the praise.
    void showCountdown() {
        int step = firstCountdownStep;
        for (ui::Text* text : std::array{m_n369, m_n370, m_n371, m_n373}) {
            text->setVisible(num == step++);
        }
    }

    void press() {
        num = 0;
        if (gloat().isPlaying()) {
            return;
        }
        showCountdown();
        gloat().play();
        button().m_c1->setPage(Pressed);
        showWrong({.seconds = 1, .then = [this] { button().m_c1->setPage(AtRest); }});
    }

    int num = 0;  // steps since the last press
};

template struct ui::Binding<UI_Level12>;
