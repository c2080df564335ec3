/*
 * Runs a walking level in which each step is a short tween whose updates ask the derived design
 * whether the rabbit has reached the carrot or lost its footing. The carrot wins the level; lost
 * footing starts a fall, which costs a life and puts the rabbit back at its start. Step and fall
 * share one tween, so killing it stops whichever is under way, while a jump runs on tweens of its
 * own. With no lives left, a cover and two buttons offer a tip or a refill.
 */
#pragma once

#include <algorithm>

#include "flow/level_base_layer.h"
#include "levels/level.h"

// A rabbit with five lives, a gap that it cannot jump, and a carrot on the far side.
template <class Design>
class RabbitLevel : public Level<Design> {
public:
    void Init() override {
        for (UI_sure* plate : {&tipButton(), &carryOnButton()}) {
            plate->m_n297->setText(translated("Tip", "提示"));
            plate->m_n298->setText(translated("Carry on", "继续"));
        }
        jumpButton().m_n297->setText(translated("Jump", "跳"));
        setMultiTouch(true);
        // Saved before any step can move the rabbit, since loseLife() puts it back here.
        vector = rabbit().position();
        setLives(fullLives);

        this->m_n290->onClick.set([this] { walk(Heading::Left); });
        this->m_n289->onClick.set([this] { walk(Heading::Right); });
        jumpButton().onClick.set([this] { jump(); });
        tipButton().onClick.set(UI_LevelBaseLayer::buyHint);
        carryOnButton().onClick.set([this] { carryOn(); });
    }

protected:
    enum class Heading { Left, Right };

    // Asked on a step's updates, but not in mid-jump or once the carrot is reached.
    virtual bool isSupported() const = 0;
    virtual bool reachesCarrot(Heading heading) const = 0;

    UI_tuzi73& rabbit() const { return *this->m_n291; }
    ui::Object& carrot() const { return *this->m_n292; }
    ui::Object& nearLedge() const { return *this->m_n287; }
    bool touches(const ui::Object& thing) const { return overlaps(rabbit(), thing); }

    void eatCarrot() {
        movement.kill();
        this->win(Guard::Lock);
    }

private:
    static constexpr int fullLives = 5;
    static constexpr float stride = 20;
    static constexpr float jumpHeight = 100;
    static constexpr float fallDepth = 1000;
    static constexpr double hopSeconds = 0.1;

    UI_tiao73& jumpButton() const { return *this->m_n295; }
    UI_sure& tipButton() const { return *this->m_n296; }
    UI_sure& carryOnButton() const { return *this->m_n298; }
    ui::Object& cover() const { return *this->m_n299; }

    void walk(Heading heading) {
        rabbit().m_t0->play();
        movement.kill();  // two steps at once would each start a fall
        const float distance = heading == Heading::Left ? -stride : stride;
        // Measured from where the rabbit is now, not from where the killed step would have ended:
        // stopped at x 110 on the way from 100 to 120, a new step to the right ends at 130.
        movement = rabbit().tweenMoveX(rabbit().x() + distance, hopSeconds);
        movement.onUpdate([this, heading] { checkStep(heading); });
    }

    void checkStep(Heading heading) {
        if (reachesCarrot(heading)) {
            eatCarrot();
        } else if (!up && !isSupported()) {
            fall(heading == Heading::Left ? 2.0 : 0.5);
        }
    }

    void jump() {
        rabbit().m_t0->play();
        if (up || !touches(nearLedge())) {
            return;
        }
        up = true;
        // Up and down take 0.1 s each, and for that time checkStep() starts no fall. The jump
        // changes only y, so a step to the side can carry the rabbit over the gap meanwhile.
        rabbit().tweenMoveY(rabbit().y() - jumpHeight, hopSeconds).onComplete([this] {
            rabbit().tweenMoveY(rabbit().y() + jumpHeight, hopSeconds).onComplete([this] {
                up = false;
            });
        });
    }

    void fall(double seconds) {
        // A new step would kill this tween, and loseLife() hangs on its completion, so touches
        // stay off until the wrong feedback has ended.
        this->setTouchable(false);
        movement.kill();
        movement = rabbit().tweenMoveY(rabbit().y() + fallDepth, seconds);
        movement.onComplete([this] { loseLife(); });
    }

    void loseLife() {
        setLives(std::max(live - 1, 0));
        this->showWrong({.then = [this] {
            this->setTouchable(!this->isSolved());
            rabbit().setPosition(vector);
        }});
        // The fifth loss takes live from 1 to 0 and brings up the cover; carryOn() then only has
        // to refill the lives, as the feedback's callback resets the position.
        if (live == 0) {
            fail();
        }
    }

    void fail() { showWaysOn(true); }

    void carryOn() {
        showWaysOn(false);
        setLives(fullLives);
    }

    void showWaysOn(bool shown) {
        cover().setVisible(shown);
        tipButton().setVisible(shown);
        carryOnButton().setVisible(shown);
    }

    void setLives(int lives) {
        live = lives;
        // The page number is the number of lives, so the controller needs pages 0 to 5.
        this->m_n294->m_c1->setPage(live);
    }

    int live = fullLives;
    Vec2 vector;         // where the rabbit starts
    bool up = false;     // in mid-jump
    ui::Tween movement;  // the step or the fall under way
};
