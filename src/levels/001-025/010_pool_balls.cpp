// Three odd numbers never make 30. But the 9 is a 6, lying on its head.
#include <algorithm>
#include <array>

#include "design/Level91.h"
#include "levels/level.h"

// Treats every three drops as one try. Each drop rolls the ball into a free slot or back home, and
// the third has the whole table judged: either the right balls are all in slots and the level is
// won, or every ball goes home and the count and slots start afresh.
class UI_Level91 final : public Level<design::Level91> {
public:
    void Init() override {
        for (ui::Object* ball : balls()) {
            makeDraggable(
                *ball, [this, ball] { drop(*ball); }, Home::LevelStart);
        }
    }

private:
    static constexpr int dropsPerTry = 3;
    static constexpr double rollSeconds = 0.1;
    static constexpr double turnUprightSeconds = 0.4;

    std::array<ui::Object*, 10> balls() const {
        return {m_n387, m_n388, m_n389, m_n390, m_n391, m_n392, m_n393, m_n394, m_n395, m_n396};
    }
    // 6, 11 and 13.
    std::array<ui::Object*, 3> rightBalls() const { return {m_n387, m_n390, m_n396}; }

    void drop(ui::Object& ball) {
        ball.tweenMove(claimPlaceFor(ball), rollSeconds);
        // A drop that finds no slot counts too, so two hits and a miss use up the try.
        if (++drops < dropsPerTry) {
            return;
        }
        if (makesThirty()) {
            for (ui::Object* right : rightBalls()) {
                // Rotation 0 is upright, so the ball lying on its head turns round to read 6.
                right->tweenRotate(0, turnUprightSeconds);
            }
            win(Guard::Blocker);
        } else {
            showWrong();
            startOver();
        }
    }

    // The first free slot under the ball, or else its home.
    Vec2 claimPlaceFor(const ui::Object& ball) {
        // A ball lying across two slots gets the earlier free one; if the first is taken, it goes
        // to the second.
        for (const auto& [slot, isFree] :
             {std::pair{m_n397, &isOne}, {m_n398, &isTwo}, {m_n399, &isThree}}) {
            if (*isFree && overlaps(*slot, ball)) {
                *isFree = false;
                return slot->position();
            }
        }
        return homeOf(ball);
    }

    // Nothing is added up: 6 + 11 + 13 is the one accepted set, and its balls may lie in the slots
    // in any order.
    bool makesThirty() const {
        const auto right = rightBalls();
        return std::all_of(right.begin(), right.end(), [this](const ui::Object* ball) {
            return overlaps(*ball, *m_n397) || overlaps(*ball, *m_n398) || overlaps(*ball, *m_n399);
        });
    }

    void startOver() {
        for (ui::Object* ball : balls()) {
            snapBack(*ball, rollSeconds);
        }
        drops = 0;
        isOne = isTwo = isThree = true;
    }

    int drops = 0;
    // Whether each slot is free. Taking a ball out again does not free it.
    bool isOne = true;
    bool isTwo = true;
    bool isThree = true;
};

template struct ui::Binding<UI_Level91>;
