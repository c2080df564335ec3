// Everything goes into the box, and the sentence that says so is a thing too.
#include "design/Level38.h"
#include "levels/level.h"

class UI_Level38 final : public Level<design::Level38> {
public:
    void Init() override {
        m_n319->m_n319->setText(translated("Put everything in the box", "把所有东西都放进箱子"));
        setMultiTouch(false);
        bang(*m_n314);  // the balloon
        bang(*m_n315);  // the car
        bang(*m_n316);  // the melon
        bang(*m_n318);  // the bird
        bang(*m_n319);  // the sentence
    }

private:
    static constexpr int things = 5;
    static constexpr double shrinkSeconds = 0.4;
    static constexpr double sinkSeconds = 0.5;

    ui::Object& carton() const { return *m_n317; }
    Vec2 insideCarton() const { return m_n320->position(); }

    void bang(ui::Object& thing) {
        makeDraggable(thing, [this, &thing] {
            if (overlaps(thing, carton())) {
                pack(thing);
            }
        });
    }

    void pack(ui::Object& thing) {
        // Caught again while it shrinks, it would count twice.
        thing.setTouchable(false);
        thing.tweenScale({0, 0}, shrinkSeconds);
        thing.tweenMove(insideCarton(), sinkSeconds);
        if (++count == things) {
            win(Guard::Lock);
        }
    }

    int count = 0;
};

template struct ui::Binding<UI_Level38>;
