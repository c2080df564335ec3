// The tortoise only wins the race if fingers hold back both the horse and the dog.
#include <array>

#include "design/Level75.h"
#include "levels/level.h"

class UI_Level75 final : public Level<design::Level75> {
public:
    void Init() override {
        setMultiTouch(true);
        for (const Rival& rival : rivals()) {
            rival.path->setHook("over", [this] { fail(); });
            // Caught, so that a finger that slides off still lets go when it lifts.
            rival.body->onTouchBegin.set([rival](ui::Event& touch) {
                touch.captureTouch();
                rival.hold();
            });
            rival.body->onTouchEnd.set([rival] { rival.letGo(); });
            rival.home = rival.body->position();
        }
        vectortu = tortoise().position();
        startButton().onClick.set([this] { startRace(); });
    }

private:
    struct Rival {
        ui::Object* body;
        ui::Transition* path;
        ui::Transition* gallop;
        ui::Transition* halt;
        Vec2& home;
        bool& mayRun;

        void hold() const {
            if (path->isPlaying()) {
                path->setPaused(true);
                halt->play();
            } else {
                mayRun = false;
            }
        }

        // It bolts even if the race has not begun.
        void letGo() const {
            mayRun = true;
            if (path->isPlaying()) {
                path->setPaused(false);
                gallop->play();
            } else {
                path->play();
            }
        }
    };

    static constexpr float finishLineX = 500;
    static constexpr float runEndX = 520;
    static constexpr double runSeconds = 4.5;

    ui::Object& tortoise() const { return *m_n304; }
    ui::Object& startButton() const { return *m_n303; }
    ui::Transition& raceBegins() const { return *m_t2; }
    ui::Transition& raceEnds() const { return *m_t5; }

    std::array<Rival, 2> rivals() {
        const Rival horse{m_n306, m_t3, m_n306->m_t0, m_n306->m_t1, vectorma, runma};
        const Rival dog{m_n305, m_t4, m_n305->m_t0, m_n305->m_t1, vectorgou, rungou};
        return {horse, dog};
    }

    void startRace() {
        startButton().setTouchable(false);
        Tweenertu.kill();  // the cross of a false start can free the button in mid-race
        Tweenertu = tortoise().tweenMoveX(runEndX, runSeconds).onUpdate([this] { checkSucess(); });
        raceBegins().play();
        for (const Rival& rival : rivals()) {
            rival.gallop->play();
            if (rival.mayRun && !rival.path->isPlaying()) {
                rival.path->play();
            }
        }
    }

    void checkSucess() {
        if (tortoise().x() <= finishLineX || !solve(Guard::Blocker)) {
            return;
        }
        Tweenertu.kill();
        for (const Rival& rival : rivals()) {
            rival.gallop->stop();
        }
        // It brings Start back for another race, but the pay-off puts it away.
        raceEnds().play();
        win(Guard::Lock);
    }

    void fail() {
        if (isSolved()) {
            return;
        }
        for (const Rival& rival : rivals()) {
            rival.path->stop();
            rival.halt->play();
            rival.body->setPosition(rival.home);
        }
        Tweenertu.kill();
        raceEnds().play();
        tortoise().setPosition(vectortu);
        showWrong({.then = [this] { startButton().setTouchable(true); }});
    }

    ui::Tween Tweenertu;                 // the tortoise's run
    Vec2 vectortu, vectorma, vectorgou;  // where the tortoise, the horse and the dog start
    bool runma = true;                   // false while the horse is held at the start
    bool rungou = true;                  // and the dog
};

template struct ui::Binding<UI_Level75>;
