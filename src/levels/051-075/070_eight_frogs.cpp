// Seven frogs sit round a dry pond. The eighth leaves the reeds once rain has filled it.
#include "design/Level31.h"
#include "levels/circles.h"
#include "levels/level.h"

// Two strands meet in this level: taps on the cloud build up the rain, and taps on the circles
// mark frogs as found. When the ripples reach full strength, the shy frog slides out and its
// circle is shown. All eight circles, that one included, must be found to win.
class UI_Level31 final : public Level<design::Level31> {
public:
    void Init() override {
        setMultiTouch(true);
        cloud().onClick.set([this] { rainHarder(); });
        for (ui::Object* circle : circles()) {
            circle->onClick.set([this, circle] {
                markFound(*circle);
                check();
            });
        }
    }

private:
    static constexpr float rainPerTap = 0.25F;
    static constexpr float clearOfReedsX = 80;
    static constexpr double slideSeconds = 0.5;

    ui::Object& cloud() const { return *m_n386; }
    ui::Object& rain() const { return *m_n387; }
    ui::Image& water() const { return *m_n385; }
    ui::Object& ripples() const { return *m_n395; }
    ui::Object& shyFrog() const { return *m_n396; }
    ui::Object& shyFrogsCircle() const { return *m_n397; }

    std::vector<ui::Object*> circles() const {
        return {m_n388, m_n389, m_n390, m_n391, m_n392, m_n393, m_n394, m_n397};
    }

    void rainHarder() {
        rain().setAlpha(rain().alpha() + rainPerTap);
        water().setFillAmount(water().fillAmount() + rainPerTap);
        ripples().setAlpha(ripples().alpha() + rainPerTap);
        // The ripples stand for the whole shower: starting from 0 they pass 0.25, 0.5 and 0.75,
        // and reach 1 on the fourth tap.
        if (ripples().alpha() >= 1) {
            // Without this, another tap would start the slide again.
            cloud().onClick.clear();
            shyFrog().tweenMoveX(clearOfReedsX, slideSeconds).onComplete([this] {
                shyFrogsCircle().setVisible(true);
            });
        }
    }

    // Runs after each find, so the circles may be tapped in any order.
    void check() {
        if (allFound(circles())) {
            win(Guard::Lock);
        }
    }
};

template struct ui::Binding<UI_Level31>;
