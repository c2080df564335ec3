// Nothing lying about the camp helps. The smoke is patted out, a quarter at a time.
#include "design/Level23.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

class UI_Level23 final : public Level<design::Level23> {
public:
    void Init() override {
        drag(*m_n372);  // twig
        drag(*m_n373);  // leaf
        drag(*m_n370);  // fan
        smoke().onClick.set([this] { pat(); });
    }

private:
    static constexpr float fadePerPat = 0.25F;

    ui::Object& smoke() const { return *m_n375; }

    void drag(ui::Object& piece) {
        makeDraggable(piece, [this, &piece] {
            showWrongAt(*this, piece);
            snapBack(piece);
        });
    }

    void pat() {
        smoke().setAlpha(smoke().alpha() - fadePerPat);
        if (smoke().alpha() <= 0) {
            win(Guard::Blocker);
        }
    }
};

template struct ui::Binding<UI_Level23>;
