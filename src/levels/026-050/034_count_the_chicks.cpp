// Eight chicks are in sight. Three more stand behind others, and one behind the Clean button.
#include "design/Level67.h"
#include "levels/counter.h"
#include "levels/level.h"

// Pairs a counter with a yard of movable pieces, so that what is covered can be uncovered before
// the count is handed in.
class UI_Level67 final : public Level<design::Level67> {
public:
    void Init() override {
        const CounterControls controls{.plus = m_n250,
                                       .minus = m_n249,
                                       .display = m_n253,
                                       .clean = m_n252,
                                       .cleanLabel = m_n252->m_n233,
                                       .sure = m_n251,
                                       .sureLabel = m_n251->m_n234};
        // The text on the display is judged, not num: 8 in sight, 3 behind others and 1 behind the
        // button make "12".
        askForCount(num, controls,
                    [this] { m_n253->text() == "12" ? quickWin(Guard::Blocker) : showWrong(); });

        // The button has to move as well, or the chick behind it would stay hidden.
        controls.clean->setDraggable(true);
        for (ui::Object* chick :
             std::initializer_list<ui::Object*>{m_n237, m_n238, m_n239, m_n240, m_n241, m_n242,
                                                m_n243, m_n244, m_n245, m_n246, m_n247, m_n248}) {
            chick->setDraggable(true);
        }
    }

private:
    int num = 0;
};

template struct ui::Binding<UI_Level67>;
