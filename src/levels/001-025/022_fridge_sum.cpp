// 2 + 4 = 9 comes true once the 9 has been swiped round onto its head.
#include <cmath>
#include <string>

#include "design/Level79.h"
#include "engine/engine.h"
#include "levels/level.h"
#include "levels/swipe_turn.h"

// Lets the nine be turned by swipes and wins when a release leaves it roughly upside down.
class UI_Level79 final : public Level<design::Level79> {
public:
    void Init() override {
        setMultiTouch(false);
        swipe.attach(nine(), [this](float degrees) { release(degrees); });
    }

private:
    ui::Object& nine() const { return *m_n336; }

    static bool isUpsideDown(float degrees) {
        // A half turn may come out as 180 or -180, depending on the direction, so each sign has
        // its own range: 170 and -170 both pass, 90 does not.
        return (degrees > 150 && degrees < 200) || (degrees > -210 && degrees < -150);
    }

    void release(float degrees) {
        logRotation();
        if (isUpsideDown(degrees) && !isSolved()) {
            logRotation();
            win(Guard::Lock);
        }
    }

    void logRotation() const { engine::logInfo(std::to_string(std::lround(nine().rotation()))); }

    SwipeTurn swipe;
};

template struct ui::Binding<UI_Level79>;
