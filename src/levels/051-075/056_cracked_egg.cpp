// The cracked egg stands behind a whole one, which has to be slid aside.
#include "design/Level45.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

// The cracked egg can be tapped at any time, but it wins only while the cover is far enough to one
// side. The cover's place is read afresh at each tap.
class UI_Level45 final : public Level<design::Level45> {
public:
    void Init() override {
        useMarks(m_n42, m_n43, nullptr);
        cover().setDraggable(true);
        // The cover is in this list too, so tapping it is wrong although it has to be dragged.
        for (ui::Object* egg :
             std::initializer_list<ui::Object*>{m_n46, m_n47, m_n48, m_n49, m_n50, m_n51, m_n53}) {
            wrongAtOnTap(*this, *egg);
        }
        crackedEgg().onClick.set([this] {
            const Pop atEgg{.at = crackedEgg().position()};
            if (isCoverAside()) {
                win(Guard::Lock, atEgg);
            } else {
                showWrong(atEgg);
            }
        });
    }

private:
    static constexpr float coversFromX = 149;
    static constexpr float coversToX = 246;

    ui::Object& cover() const { return *m_n46; }
    ui::Object& crackedEgg() const { return *m_n52; }

    // Both limits still count as covered: 149 and 246 fail, 148 and 247 pass.
    bool isCoverAside() const { return cover().x() < coversFromX || cover().x() > coversToX; }
};

template struct ui::Binding<UI_Level45>;
