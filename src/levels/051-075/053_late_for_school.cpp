// Riches can wait. It is nearly eight, and he has no schoolbag.
#include "design/Level48.h"
#include "levels/level.h"

class UI_Level48 final : public Level<design::Level48> {
public:
    void Init() override {
        useMarks(m_n76, m_n77, m_n89);
        makeDraggable(
            bag(), [this] { dropBag(); }, Home::LevelStart);
        wrongOnTap(bag());
        wrongOnTap(*m_n86);  // car
        wrongOnTap(*m_n79);  // money
        wrongOnTap(*m_n85);  // house
        wrongOnTap(*m_n80);  // diamond
    }

private:
    static constexpr double handOverSeconds = 0.5;

    ui::Object& bag() const { return *m_n87; }
    ui::Object& boy() const { return *m_n84; }
    ui::Object& cheeringBoy() const { return *m_n83; }

    void dropBag() {
        if (!overlaps(bag(), boy())) {
            showWrong({.then = [this] { returnBag(); }});
            return;
        }
        boy().setVisible(false);
        cheeringBoy().setVisible(true);
        bag().tweenMove(cheeringBoy().position(), handOverSeconds);
        win(Guard::Blocker);
    }

    void returnBag() {
        if (!isSolved()) {  // a quick hand may have delivered it while the cross was up
            snapBack(bag());
        }
    }
};

template struct ui::Binding<UI_Level48>;
