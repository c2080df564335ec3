// The octopus snatches the controller back every time, but all the tugging adds up.
#include "design/Level90.h"
#include "levels/level.h"

class UI_Level90 final : public Level<design::Level90> {
public:
    void Init() override {
        makeDraggable(
            console(), [this] { console().setPosition(homeOf(console())); }, Home::LevelStart);
        console().onDragMove.set([this] { tug(); });
    }

private:
    static constexpr int movesToWin = 25;

    ui::Object& console() const { return *m_n385; }

    void tug() {
        if (++moves == movesToWin) {
            console().onDragMove.clear();
            win(Guard::Blocker);
        }
    }

    int moves = 0;
};

template struct ui::Binding<UI_Level90>;
