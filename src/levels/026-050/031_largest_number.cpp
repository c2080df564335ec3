// Two matches of the 4 turn 54 into 97. Every other move is undone at once.
#include "design/Level70.h"
#include "levels/fitting.h"
#include "levels/level.h"

// Seven matches spring back from every drop, while two can each settle in a place of their own.
class UI_Level70 final : public Level<design::Level70> {
public:
    void Init() override {
        for (ui::Object* match : std::initializer_list<ui::Object*>{m_n266, m_n267, m_n270, m_n271,
                                                                    m_n273, m_n274, m_n276}) {
            makeDraggable(*match, [this, match] { putBack(*match); });
        }
        const Fit closesTheNine{m_n269, m_n279};
        const Fit topsTheSeven{m_n272, m_n278};
        // Each handler names its own match first and the other second, so one method serves both.
        makeDraggable(*m_n269, [=, this] { drop(closesTheNine, topsTheSeven); });
        makeDraggable(*m_n272, [=, this] { drop(topsTheSeven, closesTheNine); });
    }

private:
    void putBack(ui::Object& match) const { match.setPosition(homeOf(match)); }

    void drop(const Fit& dropped, const Fit& other) {
        if (!overlaps(*dropped.piece, *dropped.place)) {
            putBack(*dropped.piece);
            return;
        }
        // The exact position is copied, which makes the equality test below reliable. The first
        // match to settle finds the other still away and doesn't win; the second does.
        dropped.piece->setPosition(dropped.place->position());
        if (other.piece->position() == other.place->position()) {
            win(Guard::Blocker);
        }
    }
};

template struct ui::Binding<UI_Level70>;
