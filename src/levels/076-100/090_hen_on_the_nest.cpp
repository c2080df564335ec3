// The eggs are under the hen, who must be moved clear of the nest first.
#include "design/Level11.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

class UI_Level11 final : public Level<design::Level11> {
public:
    void Init() override {
        wrongAtOnTap(*this, *m_n374);  // the Swiss roll
        wrongAtOnTap(*this, *m_n377);  // the dog
        wrongAtOnTap(*this, *m_n378);  // the grapes
        hen().onClick.set([this] { showWrong({.at = hen().centre()}); });
        nest().onClick.set([this] { reachForEggs(); });
        hen().setDraggable(true);
    }

private:
    ui::Object& hen() const { return *m_n375; }
    ui::Object& nest() const { return *m_n376; }

    void reachForEggs() {
        if (overlaps(hen(), nest())) {
            showWrong({.at = nest().centre()});
        } else {
            win(Guard::Lock, {.at = nest().centre()});
        }
    }
};

template struct ui::Binding<UI_Level11>;
