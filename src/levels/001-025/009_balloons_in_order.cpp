// Pop the balloons in the order on the banner, which goes blank after the second.
#include <array>

#include "design/Level92.h"
#include "levels/level.h"

// Accepts the balloons only in the sequence of order(), with their visibility as the sole record
// of progress. A tap counts if the balloon before it is already gone, and the last one wins; a tap
// out of turn shows the cross and brings the popped ones back.
class UI_Level92 final : public Level<design::Level92> {
public:
    void Init() override {
        for (std::size_t place = 0; place < order().size(); ++place) {
            order()[place]->onClick.set([this, place] { tap(place); });
        }
    }

private:
    static constexpr std::size_t blanksBanner = 1;

    // 1, 6, 8, 2, 20, 60, Done.
    std::array<ui::Object*, 7> order() const {
        return {m_n400, m_n403, m_n405, m_n401, m_n402, m_n404, m_n407};
    }
    ui::Object& banner() const { return *m_n408; }

    void tap(std::size_t place) {
        if (place > 0 && order()[place - 1]->visible()) {
            showWrong({.then = [this, place] { restoreBefore(place - 1); }});
            return;
        }
        order()[place]->setVisible(false);
        if (place == blanksBanner) {
            banner().setVisible(false);
        } else if (place + 1 == order().size()) {
            win(Guard::Blocker);
        }
    }

    // The skipped balloon is still showing, so only those before it return. With two popped, a tap
    // on place 3 gives skipped = 2 and restores places 0 and 1.
    void restoreBefore(std::size_t skipped) {
        for (std::size_t place = 0; place < skipped; ++place) {
            order()[place]->setVisible(true);
        }
        if (skipped > 0) {
            banner().setVisible(true);
        }
    }
};

template struct ui::Binding<UI_Level92>;
