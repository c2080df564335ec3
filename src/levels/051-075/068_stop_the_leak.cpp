// Two holes need two fingers, and letting go of one is wrong.
#include "design/Level33.h"
#include "levels/level.h"
#include "levels/two_spot_press.h"

class UI_Level33 final : public Level<design::Level33> {
public:
    void Init() override {
        setMultiTouch(true);
        holes.watch({m_n383, m_n378});
        holes.onPair = [this](const ui::Object& first, const ui::Object& second) {
            if (&first != &second) {
                m_n385->setVisible(true);   // the corks
                m_n384->setVisible(false);  // the jets
                win(Guard::Lock);
            }
        };
        holes.onLetGo = [this](const ui::Object&) { showWrong(); };
    }

private:
    TwoSpotPress holes;
};

template struct ui::Binding<UI_Level33>;
