// One button starts and stops the running light. It has to stop on lamp 5.
#include "design/Level76.h"
#include "levels/level.h"

// Uses one button as a switch, with its page as the record of whether the light is running. The
// first press starts the endless animation; after that, presses pause and resume it, and each
// pause is judged by whether the fifth lamp is showing.
class UI_Level76 final : public Level<design::Level76> {
public:
    void Init() override {
        m_n316->m_n317->setText(translated("Start", "开始"));
        m_n316->onClick.set([this] { press(); });
    }

private:
    enum ButtonPage { Standing, Running };

    ui::Transition& roulette() const { return *m_t2; }
    ui::Controller& button() const { return *m_n316->m_c1; }
    ui::Object& fifthLamp() const { return *m_n309; }

    void press() {
        if (!isFirst) {
            isFirst = true;
            roulette().setAutoPlay(forever, 0);
            button().setPage(Running);
        } else if (button().page() != Running) {
            button().setPage(Running);
            // Resuming goes on from the lamp where the light stopped.
            roulette().setPaused(false);
        } else {
            stopAndJudge();
        }
    }

    void stopAndJudge() {
        button().setPage(Standing);
        // Pausing first makes sure that the lamp judged is the one the player sees.
        roulette().setPaused(true);
        if (fifthLamp().visible()) {
            win(Guard::Blocker);
        } else {
            showWrong();
        }
    }

    bool isFirst = false;  // whether the first press has come
};

template struct ui::Binding<UI_Level76>;
