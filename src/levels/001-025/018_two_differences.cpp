// Two photos differ in two places, and a strip of tape hides one of them.
#include "design/Level83.h"
#include "levels/circles.h"
#include "levels/level.h"

class UI_Level83 final : public Level<design::Level83> {
public:
    void Init() override {
        m_n353->setDraggable(true);         // the tape
        watchDifference(*m_n356, *m_n357);  // the sunglasses
        watchDifference(*m_n358, *m_n359);  // the whale
    }

private:
    void watchDifference(ui::Object& upper, ui::Object& lower) {
        const auto circleBoth = [this, &upper, &lower] {
            markFound(upper);
            markFound(lower);
            if (allFound({m_n356, m_n359})) {
                win(Guard::Blocker);
            }
        };
        upper.onClick.set(circleBoth);
        lower.onClick.set(circleBoth);
    }
};

template struct ui::Binding<UI_Level83>;
