// A square watermelon lies under a heap of six round ones.
#include "design/Level4.h"
#include "levels/level.h"

// The round melons can be dragged off the square one. A click on a round melon moves the cross
// there, and a click on the square one wins.
class UI_Level4 final : public Level<design::Level4> {
public:
    void Init() override {
        for (UI_watermelon* melon : {m_n1, m_n2, m_n3, m_n4, m_n5, m_n6}) {
            melon->setDraggable(true);
            melon->onClick.add([this, melon] { WaterMelonOnClicked(*melon); });
        }
        squareMelon().onClick.add([this] { winBy(*m_win); });
    }

private:
    ui::Object& squareMelon() const { return *m_n0; }
    ui::Object& cross() const { return *m_n10; }

    void WaterMelonOnClicked(const UI_watermelon& melon) {
        // Half the spare width centres the cross: a melon 200 wide and a cross 80 wide give 60.
        const float inset = (melon.actualSize().x - cross().actualSize().x) / 2;
        cross().setPosition({melon.x() + inset, melon.y()});
        showWrongBy(*m_t0);
    }
};

template struct ui::Binding<UI_Level4>;
