// One go, three wishes: hold all three cards at once.
#include "design/Level62.h"
#include "levels/level.h"
#include "ui/stage.h"

class UI_Level62 final : public Level<design::Level62> {
public:
    void Init() override {
        setMultiTouch(true);
        m_n204->m_n206->setText(translated("Become beautiful", "变美美美"));
        m_n203->m_n204->setText(translated("Travel around the world", "环游世界"));
        m_n202->m_n203->setText(translated("Get rich", "暴瘦暴富"));
        watch(*m_n202, isSame1);
        watch(*m_n203, isSame2);
        watch(*m_n204, isSame3);
    }

private:
    void watch(ui::Object& card, bool& held) {
        // Caught, so that a finger that slides off still lets go of the card when it lifts.
        card.onTouchBegin.set([this, &held](ui::Event& touch) {
            touch.captureTouch();
            held = true;
            if (ui::stage().touches.touchCount() >= 3 && isSame1 && isSame2 && isSame3) {
                quickWin(Guard::Blocker);
            }
        });
        card.onTouchEnd.set([&held] { held = false; });
    }

    // Whether each card is held.
    bool isSame1 = false;
    bool isSame2 = false;
    bool isSame3 = false;
};

template struct ui::Binding<UI_Level62>;
