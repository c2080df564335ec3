// A block of ice bars the road until the cloud is dragged off the sun.
#include "design/Level34.h"
#include "levels/level.h"

class UI_Level34 final : public Level<design::Level34> {
public:
    void Init() override {
        vector = car().position();
        car().onClick.set([this] { move(); });
        makeDraggable(cloud(), [this] {
            if (!overlaps(cloud(), sun())) {
                meltIce();
            }
        });
    }

private:
    static constexpr float bumpX = 200;
    static constexpr float goalX = 550;
    static constexpr double driveSeconds = 2.0;
    static constexpr double meltSeconds = 1.0;

    ui::Object& sun() const { return *m_n390; }
    ui::Object& cloud() const { return *m_n389; }
    ui::Object& car() const { return *m_n392; }
    ui::Object& ice() const { return *m_n394; }
    ui::Object& meltwater() const { return *m_n393; }

    void meltIce() {
        meltwater().setAlpha(1);
        after(meltSeconds, [this] {
            ice().setVisible(false);
            meltwater().setVisible(false);
            move();
        });
    }

    void move() {
        if (ice().visible()) {
            setTouchable(false);
            driveTo(bumpX, [this] { showWrong({.then = [this] { backToStart(); }}); });
        } else if (solve(Guard::Lock)) {
            driveTo(goalX, [this] { win(); });
        }
    }

    // The ice may melt while the car is heading for it; the new drive then takes over.
    void driveTo(float x, Action onArrival) {
        drive_.kill();
        drive_ = car().tweenMoveX(x, driveSeconds).onComplete(std::move(onArrival));
    }

    void backToStart() {
        if (!isSolved()) {
            setTouchable(true);
            car().setPosition(vector);
        }
    }

    Vec2 vector;  // where the car starts
    ui::Tween drive_;
};

template struct ui::Binding<UI_Level34>;
