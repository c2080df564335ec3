// A finger on the end of each wire closes the circuit.
#include "design/Level30.h"
#include "levels/level.h"
#include "levels/two_spot_press.h"

class UI_Level30 final : public Level<design::Level30> {
public:
    void Init() override {
        setMultiTouch(true);
        wireEnds.watch({m_n383, m_n378});
        wireEnds.onPair = [this](const ui::Object& first, const ui::Object& second) {
            if (&first != &second) {
                m_n382->setVisible(true);  // the light
                win(Guard::Lock);
            }
        };
    }

private:
    TwoSpotPress wireEnds;
};

template struct ui::Binding<UI_Level30>;
