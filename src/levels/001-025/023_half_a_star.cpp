// The edge of the screen cuts the hotel's crooked star in half.
#include "design/Level78.h"
#include "levels/level.h"

class UI_Level78 final : public Level<design::Level78> {
public:
    void Init() override {
        const std::initializer_list<ui::Object*> stars{m_n329, m_n330, m_n331, m_n332, m_n333};
        for (ui::Object* star : stars) {
            star->setDraggable(true);
        }
        crookedStar().onDragEnd.set([this] {
            if (sticksOut(crookedStar())) {
                win(Guard::Blocker);
            }
        });
    }

private:
    ui::Object& crookedStar() const { return *m_n330; }

    // A level is as large as the screen.
    bool sticksOut(const ui::Object& star) const {
        return star.x() < 0 || star.y() < 0 || star.x() + star.width() > width() ||
               star.y() + star.height() > height();
    }
};

template struct ui::Binding<UI_Level78>;
