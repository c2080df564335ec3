// No noise wakes the dog. Sliding the lid off his dinner does.
#include <initializer_list>

#include "design/Level43.h"
#include "levels/level.h"

// The decoys only show a silent wrong mark where they stand. The lid is tested at every change of
// the slider, and the win waits until the wake-up transition has played.
class UI_Level43 final : public Level<design::Level43> {
public:
    void Init() override {
        useMarks(m_n33, nullptr, nullptr);
        for (ui::Object* decoy :
             std::initializer_list<ui::Object*>{m_n27, m_n26, m_n22, m_n23, m_n24}) {
            decoy->onClick.set(
                [this, decoy] { showWrong({.at = decoy->position(), .silent = true}); });
        }
        lid().onChanged.set([this] { slideLid(); });
    }

private:
    static constexpr double wideOpen = 100;

    ui::Slider& lid() const { return *m_n32; }
    ui::Transition& wakeUp() const { return *m_t0; }

    void slideLid() {
        // Below 100 the && stops before solve() is called; a false from solve() keeps the
        // transition from starting.
        if (lid().value() >= wideOpen && solve(Guard::None)) {
            wakeUp().play([this] { win(); });
        }
    }
};

template struct ui::Binding<UI_Level43>;
