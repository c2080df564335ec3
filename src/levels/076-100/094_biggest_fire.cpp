// The biggest fire is all four in one: a fire dropped on another merges with it.
#include <vector>

#include "design/Level7.h"
#include "engine/engine.h"
#include "levels/level.h"

// A click on a fire shows the cross on it, and a drop over another fire merges the two. merge()
// takes the loser out of the shared list at once, and win() looks at what is left when the
// survivor has grown. Touch is off in between, so one merge ends before the next begins.
class UI_Level7 final : public Level<design::Level7> {
public:
    void Init() override {
        fireItemList = {m_n0, m_n2, m_n3, m_n4};
        for (UI_Fire* fire : fireItemList) {
            fire->setDraggable(true);
            fire->onClick.add([this, fire] { fireOnClicked(*fire); });
            fire->onDragEnd.add([this, fire] { fireItemonDragEnd(*fire); });
        }
    }

private:
    static constexpr double mergeSeconds = 0.25;
    static constexpr Vec2 growth{0.1F, 0.1F};

    ui::Object& tick() const { return *m_n5; }
    ui::Object& cross() const { return *m_n6; }

    void fireOnClicked(const UI_Fire& fire) {
        cross().setPosition(fire.centre());
        showWrongBy(*m_t0);
    }

    void fireItemonDragEnd(UI_Fire& dropped) {
        for (UI_Fire* other : fireItemList) {
            if (other != &dropped && overlaps(*other, dropped)) {
                merge(dropped, *other);
                // One merge per drop, with the first overlapping fire in the list. The loop must
                // also stop here because merge() erases from the list being walked.
                return;
            }
        }
    }

    void merge(UI_Fire& dropped, UI_Fire& other) {
        engine::logInfo("投 " + dropped.name() + " 进 " + other.name());
        // The wider fire survives, and a tie goes to the dropped one.
        const bool droppedSurvives = dropped.actualSize().x >= other.actualSize().x;
        UI_Fire& survivor = droppedSurvives ? dropped : other;
        UI_Fire& loser = droppedSurvives ? other : dropped;

        playSound("catsmoke");
        setTouchable(false);
        // Halfway across, but at the survivor's own height: x = 100 and x = 200 meet at 150.
        survivor.tweenMove({(dropped.x() + other.x()) / 2, survivor.y()}, mergeSeconds);
        survivor.tweenScale(survivor.scale() + growth, mergeSeconds).onComplete([this] {
            setTouchable(true);
            // This class's own win(), which hides the frame's and does nothing while two or more
            // fires remain.
            win();
        });
        loser.RemoveUI();
        std::erase(fireItemList, &loser);
    }

    // Only once a single fire is left.
    void win() {
        if (fireItemList.size() == 1) {
            tick().setPosition(fireItemList.front()->centre());
            winBy(*m_win);
        }
    }

    std::vector<UI_Fire*> fireItemList;
};

template struct ui::Binding<UI_Level7>;
