// It is not a touch screen: steer the cursor with the jumpy mouse, then click the mouse.
#include "design/Level87.h"
#include "levels/level.h"

class UI_Level87 final : public Level<design::Level87> {
public:
    void Init() override {
        lastButton().m_n376->setText(translated("Last Level", "上一关"));
        nextButton().m_n378->setText(translated("Next Level", "下一关"));
        mouse().setDraggable(true);
        mouse().onClick.set([this] { click(); });
        mouse().onDragMove.set([this](ui::Event& event) { moveStart(event.position); });
        wrongOnTap(nextButton());
        wrongOnTap(lastButton());
    }

private:
    UI_shangyiguan& lastButton() const { return *m_n375; }
    UI_xiayiguan& nextButton() const { return *m_n377; }
    ui::Object& mouse() const { return *m_n376; }
    ui::Object& cursor() const { return *m_n374; }

    void moveStart(Vec2 finger) {
        if (lastpos != Vec2{}) {
            const auto gain = static_cast<float>(randomInt(1, 10));
            cursor().setPosition(cursor().position() + (finger - lastpos) * gain);
        }
        lastpos = finger;
    }

    void click() {
        if (overlaps(nextButton(), cursor())) {
            win(Guard::Blocker);
        } else {
            showWrong();
        }
    }

    Vec2 lastpos;  // where the finger last moved the mouse; zero until it has
};

template struct ui::Binding<UI_Level87>;
