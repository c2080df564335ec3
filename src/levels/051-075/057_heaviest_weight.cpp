// Five weights are marked in grams. The smallest is marked in kilograms.
#include <array>

#include "design/Level44.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

// Tapping one of the five gram weights is wrong and tapping the kilogram wins; either way the mark
// is placed by the piece that was tapped, so no separate check of the choice is needed.
class UI_Level44 final : public Level<design::Level44> {
public:
    void Init() override {
        useMarks(m_n42, m_n43, nullptr);
        for (ui::Object* weight : gramWeights()) {
            wrongAtOnTap(*this, *weight);
        }
        kilogram().onClick.set([this] { win(Guard::None, {.at = kilogram().position()}); });
    }

private:
    std::array<ui::Object*, 5> gramWeights() const { return {m_n36, m_n37, m_n38, m_n39, m_n40}; }
    ui::Object& kilogram() const { return *m_n41; }
};

template struct ui::Binding<UI_Level44>;
