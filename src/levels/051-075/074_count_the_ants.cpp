// Six ants in the open, one under the stone and eight tiny ones on it.
#include "design/Level27.h"
#include "levels/level.h"
#include "levels/pinch.h"
#include "levels/typed_answer.h"

class UI_Level27 final : public Level<design::Level27> {
public:
    // Multi-touch stays as it was: all the ants can be found without pinching.
    void Init() override {
        askForAnswer(*m_n363, *m_n362, [this](const std::string& answer) {
            answer == "15" ? win(Guard::Blocker) : showWrong();
        });
        pinch.watch(stone(), [this](Pinch::Way way) { resizeStone(way); });
        pinch.onLoneMove = [this](Vec2 finger) { stone().setPosition(fromRoot(finger)); };
    }

private:
    static constexpr float step = 0.05F;
    static constexpr float smallest = 0.3F;
    static constexpr float largest = 1.5F;
    static constexpr int closeUpPage = 1;

    UI_shi27& stone() const { return *m_n366; }

    void resizeStone(Pinch::Way way) {
        stone().m_c1->setPage(closeUpPage);
        if (way == Pinch::Way::Apart && stone().scale().x <= largest) {
            growBy(stone(), step);
        } else if (way == Pinch::Way::Together && stone().scale().x > smallest) {
            growBy(stone(), -step);
        }
    }

    Pinch pinch;
};

template struct ui::Binding<UI_Level27>;
