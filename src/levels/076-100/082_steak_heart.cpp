// Each steak is half a heart.
#include "design/Level19.h"
#include "levels/fitting.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

// Either half may be dropped on the other. joinOnDrop() locks the level at the drop and glides
// that half into line, and win() follows the glide, with the tick on the right half.
class UI_Level19 final : public Level<design::Level19> {
public:
    void Init() override {
        // The plate, the bell and the bucket.
        for (ui::Object* decoy : std::initializer_list<ui::Object*>{m_n368, m_n371, m_n372}) {
            decoy->setDraggable(true);
            wrongAtOnTap(*this, *decoy);
        }
        wrongAtOnTap(*this, leftHalf());
        wrongAtOnTap(*this, rightHalf());
        joinOnDrop(*this, {&leftHalf(), &rightHalf(), joinedOffset}, Guard::Lock,
                   [this] { win(Guard::Blocker, {.at = rightHalf().centre()}); });
    }

private:
    // The right half's place as seen from the left. With the left at (100, 200), the right glides
    // to (115, 215).
    static constexpr Vec2 joinedOffset{15, 15};

    ui::Object& leftHalf() const { return *m_n369; }
    ui::Object& rightHalf() const { return *m_n370; }
};

template struct ui::Binding<UI_Level19>;
