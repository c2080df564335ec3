// She will not come down to the ground, so the ground goes up to her.
#include "design/Level81.h"
#include "levels/fitting.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

// Wins when the lawn is dropped so that it overlaps the girl: it glides to her position, and the
// win follows when it arrives. Dropped elsewhere, it goes back.
class UI_Level81 final : public Level<design::Level81> {
public:
    void Init() override {
        for (ui::Object* piece :
             std::initializer_list<ui::Object*>{m_n342, m_n343, m_n344, m_n345, m_n346}) {
            wrongAtOnTap(*this, *piece);
        }
        makeDraggable(
            lawn(), [this] { dropLawn(); }, Home::LevelStart);
    }

private:
    ui::Object& girl() const { return *m_n344; }
    ui::Object& lawn() const { return *m_n342; }

    void dropLawn() {
        if (!overlaps(girl(), lawn())) {
            // The level is marked solved before the glide starts, and no glide begins if solve
            // returns false.
            snapBack(lawn());
        } else if (solve(Guard::Blocker)) {
            lawn().tweenMove(girl().position(), glideSeconds).onComplete([this] { win(); });
        }
    }
};

template struct ui::Binding<UI_Level81>;
