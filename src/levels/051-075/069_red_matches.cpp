// The two red matches close the notch of the L: one big square, with a small one in its corner.
#include "design/Level32.h"
#include "levels/fitting.h"
#include "levels/level.h"

class UI_Level32 final : public Level<design::Level32> {
public:
    void Init() override {
        // The eight burnt matches, and the two unseen ones that mark the places.
        for (ui::Object* match :
             {m_n399, m_n400, m_n401, m_n402, m_n403, m_n404, m_n405, m_n406, m_n409, m_n408}) {
            drag(*match);
        }
        fitIntoPlaces(*this, {{m_n407, m_n409}, {m_n398, m_n408}}, [this] { win(Guard::Lock); });
    }

private:
    // Wherever it is dropped, that is wrong.
    void drag(ui::Object& match) {
        makeDraggable(match, [this, &match] {
            showWrong();
            snapBack(match);
        });
    }
};

template struct ui::Binding<UI_Level32>;
