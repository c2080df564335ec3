// Six fries are in sight, and four more lie under them.
#include <array>

#include "design/Level51.h"
#include "levels/counter.h"
#include "levels/level.h"

// The counter's number is checked against fryCount, and the right one sets off a parade in which
// each fry flies to a numbered place.
class UI_Level51 final : public Level<design::Level51> {
public:
    void Init() override {
        const CounterControls controls{.plus = m_n101,
                                       .minus = m_n103,
                                       .display = m_n106,
                                       .clean = m_n104,
                                       .cleanLabel = m_n104->m_n105,
                                       .sure = m_n105,
                                       .sureLabel = m_n105->m_n106};
        askForCount(num, controls, [this] { num == fryCount ? lineUp() : showWrong(); });

        // Only the upper fries can be dragged, which is enough to bare the four beneath.
        for (ui::Object* topFry : {m_n121, m_n122, m_n123, m_n124, m_n125, m_n126}) {
            topFry->setDraggable(true);
        }
    }

private:
    static constexpr int fryCount = 10;
    static constexpr double flightSeconds = 0.5;
    using Row = std::array<ui::Object*, fryCount>;

    // The three rows are read by the same index: fry i flies to slot i and turns on label i, so
    // their orders must match. A row with fewer than fryCount entries would still compile, but its
    // tail would be null pointers that the loop follows.
    void lineUp() {
        const Row fries{m_n102, m_n118, m_n119, m_n120, m_n121,
                        m_n122, m_n123, m_n124, m_n125, m_n126};
        const Row slots{m_n130, m_n131, m_n132, m_n133, m_n134,
                        m_n135, m_n136, m_n137, m_n138, m_n139};
        const Row labels{m_n141, m_n142, m_n143, m_n144, m_n145,
                         m_n146, m_n147, m_n148, m_n149, m_n150};
        for (int i = 0; i < fryCount; ++i) {
            fries[i]->tweenMove(slots[i]->position(), flightSeconds);
            labels[i]->setVisible(true);
        }
        win(Guard::Blocker, {.seconds = 1.0});
    }

    int num = 0;
};

template struct ui::Binding<UI_Level51>;
