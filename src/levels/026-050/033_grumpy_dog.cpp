// Food will not do: the dog wants one long stroke. An unseen twin is dragged to measure it.
#include "design/Level68.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

class UI_Level68 final : public Level<design::Level68> {
public:
    void Init() override {
        makeDraggable(
            twin(), [this] { letGo(); }, Home::LevelStart);
        twin().onDragMove.set([this] { stroke(); });
        wrongAtOnTap(*this, *m_n256);  // the meat
        wrongAtOnTap(*this, grumpyDog());
    }

private:
    static constexpr int movesToCheerUp = 50;

    ui::Object& twin() const { return *m_n260; }
    ui::Object& grumpyDog() const { return *m_n257; }

    void stroke() {
        if (++count == movesToCheerUp) {
            twin().onDragMove.clear();
            m_n259->setVisible(true);  // the wagging dog
            grumpyDog().setVisible(false);
            quickWin(Guard::Blocker);
        }
    }

    void letGo() {
        if (count < movesToCheerUp) {
            twin().setPosition(homeOf(twin()));
            count = 0;
        }
    }

    int count = 0;
};

template struct ui::Binding<UI_Level68>;
