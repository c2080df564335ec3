// The smallest doll is inside the one that rattles, and has to be shaken out.
#include <algorithm>

#include "design/Level14.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

class UI_Level14 final : public Level<design::Level14> {
public:
    void Init() override {
        for (ui::Object* doll : {m_n385, m_n387, m_n388}) {
            doll->setDraggable(true);
            wrongAtOnTap(*this, *doll);
        }
        rattlingDoll().onDragMove.set([this] { rattle(); });
        // Her rattle marks are the level's only clue. They would hang in the air beside a doll
        // on the move, so they go while she is carried and come back beside her where she is
        // set down, for as long as the small doll is still inside.
        marksOffset = rattleMarks().position() - rattlingDoll().position();
        rattlingDoll().onDragStart.add([this] { rattleMarks().tweenFade(0, fadeSeconds); });
        rattlingDoll().onDragEnd.add([this] {
            if (count < movesToShakeOut) {
                rattleMarks().setPosition(rattlingDoll().position() + marksOffset);
                rattleMarks().tweenFade(1, fadeSeconds);
            }
        });
        smallDoll().onClick.add([this] { win(Guard::Blocker, {.at = smallDoll().position()}); });
    }

private:
    static constexpr int movesToShakeOut = 50;
    static constexpr Vec2 tumble{20, 30};
    static constexpr double tumbleSeconds = 0.5;
    static constexpr double fadeSeconds = 0.2;

    ui::Object& rattlingDoll() const { return *m_n385; }
    ui::Object& smallDoll() const { return *m_n386; }
    ui::Object& rattleMarks() const { return *findChild("toAndFro"); }

    // She cannot be dragged, so she must not land off the stage, or under a button or the banner.
    static Vec2 withinReach(Vec2 place) {
        return {std::clamp(place.x, 60.0F, 690.0F), std::clamp(place.y, 190.0F, 1130.0F)};
    }

    void rattle() {
        if (++count == movesToShakeOut) {
            rattlingDoll().onDragMove.clear();
            smallDoll().setVisible(true);
            smallDoll().setPosition(rattlingDoll().position());
            smallDoll().tweenMove(withinReach(rattlingDoll().position() + tumble), tumbleSeconds);
        }
    }

    int count = 0;     // drag moves so far, over any number of drags
    Vec2 marksOffset;  // from her position to that of her rattle marks
};

template struct ui::Binding<UI_Level14>;
