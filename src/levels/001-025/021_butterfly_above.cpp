// No butterfly is above the title, until the title is dragged below the one there is.
#include "design/Level80.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

class UI_Level80 final : public Level<design::Level80> {
public:
    void Init() override {
        title().m_n341->setText(
            translated("Click on the butterfly above the title", "点击题目上方的蝴蝶"));
        wrongAtOnTap(*this, *m_n337);  // the strawberry
        wrongAtOnTap(*this, *m_n338);  // the egg
        wrongAtOnTap(*this, *m_n340);  // the bear
        butterfly().onClick.set([this] { tapButterfly(); });
        title().setDraggable(true);
    }

private:
    UI_wenzi80& title() const { return *m_n341; }
    ui::Object& butterfly() const { return *m_n339; }

    void tapButterfly() {
        if (title().y() >= butterfly().y() + butterfly().height() / 2) {
            win(Guard::Blocker);
        } else {
            showWrongAt(*this, butterfly());
        }
    }
};

template struct ui::Binding<UI_Level80>;
