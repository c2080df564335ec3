// The mole dodges every tap and the hammer is stuck, so the mole must go to the hammer.
#include <vector>

#include "design/Level39.h"
#include "levels/level.h"

class UI_Level39 final : public Level<design::Level39> {
public:
    void Init() override {
        setMultiTouch(false);
        mole().onClick.set([this] { random(); });
        makeDraggable(mole(), [this] { dropMole(); });
    }

private:
    static constexpr float inset = 50;
    static constexpr float popHeight = 50;
    static constexpr double popSeconds = 0.1;
    static constexpr int dazedPage = 1;

    UI_shu39& mole() const { return *m_n334; }
    ui::Object& hammer() const { return *m_n329; }
    std::vector<ui::Object*> holes() const { return {m_n335, m_n333, m_n321, m_n331}; }

    void dropMole() {
        if (overlaps(hammer(), mole())) {
            mole().m_c1->setPage(dazedPage);
            win(Guard::Lock);
        } else {
            random();
        }
    }

    // It pops out of a hole that it is not touching, or any hole if it touches them all.
    void random() {
        std::vector<ui::Object*> gObjects = holes();
        std::erase_if(gObjects, [this](const ui::Object* hole) { return overlaps(*hole, mole()); });
        if (gObjects.empty()) {
            gObjects = holes();
        }
        const ui::Object& hole = *gObjects.at(randomInt(0, static_cast<int>(gObjects.size())));
        mole().setPosition({hole.x() + inset, hole.y()});
        mole().tweenMoveY(hole.y() - popHeight, popSeconds);
    }
};

template struct ui::Binding<UI_Level39>;
