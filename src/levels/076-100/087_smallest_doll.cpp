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
        smallDoll().onClick.add([this] { win(Guard::Blocker, {.at = smallDoll().position()}); });
    }

private:
    static constexpr int movesToShakeOut = 50;
    static constexpr Vec2 tumble{20, 30};
    static constexpr double tumbleSeconds = 0.5;

    ui::Object& rattlingDoll() const { return *m_n385; }
    ui::Object& smallDoll() const { return *m_n386; }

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

    int count = 0;  // drag moves so far, over any number of drags
};

template struct ui::Binding<UI_Level14>;
