// 32 is not 9, but 3 squared is: lifted a little, the 2 becomes a power.
#include "design/Level18.h"
#include "levels/fitting.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

// The swap happens in mid-drag, as soon as the digit overlaps the power, without waiting for a
// drop. The power starts from the digit's position, glides home, and then the level is won.
class UI_Level18 final : public Level<design::Level18> {
public:
    void Init() override {
        digit().setDraggable(true);
        wrongAtOnTap(*this, digit());
        // Noted now, because becomePower() moves the power to the digit before the glide.
        vector = power().position();
        digit().onDragMove.set([this] {
            if (overlaps(digit(), power())) {
                becomePower();
            }
        });
    }

private:
    ui::Object& digit() const { return *m_n366; }
    ui::Object& power() const { return *m_n367; }

    void becomePower() {
        solve(Guard::Blocker);
        power().setPosition(digit().position());
        digit().setVisible(false);
        // Further moves of the same drag would otherwise repeat the swap.
        digit().onDragMove.clear();
        power().setAlpha(1);
        power().tweenMove(vector, glideSeconds).onComplete([this] { win(); });
    }

    Vec2 vector;  // where the power belongs
};

template struct ui::Binding<UI_Level18>;
