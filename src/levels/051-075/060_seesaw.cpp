// The birds weigh nothing. The boulder on the seesaw is a slider's grip: roll it to the left end.
#include "design/Level41.h"
#include "levels/level.h"

class UI_Level41 final : public Level<design::Level41> {
public:
    void Init() override {
        useMarks(m_n9, m_n8, nullptr);
        makeFeatherweight(*m_n5);
        makeFeatherweight(*m_n4);
        seesaw().onChanged.add([this] { rollBoulder(); });
    }

private:
    static constexpr float overPivot = 100;  // the slider's value; it is 0 at the left end
    static constexpr float fullTilt = -30;
    static constexpr double flutterHomeSeconds = 1;

    ui::Slider& seesaw() const { return *m_n11; }
    ui::Object& landedSeesaw() const { return *m_n12; }
    ui::Object& cloud() const { return *m_n6; }

    void makeFeatherweight(ui::Object& bird) {
        const auto drop = [this, &bird] {
            showWrong({.at = bird.position(), .scale = 0.5F});
            snapBack(bird, flutterHomeSeconds);
        };
        makeDraggable(bird, drop, Home::LevelStart);
    }

    void rollBoulder() {
        const auto value = static_cast<float>(seesaw().value());
        if (value > 0) {
            seesaw().setRotation((overPivot - value) * fullTilt / overPivot);
            return;
        }
        seesaw().setVisible(false);
        landedSeesaw().setVisible(true);
        win(Guard::Lock, {.at = cloud().position()});
    }
};

template struct ui::Binding<UI_Level41>;
