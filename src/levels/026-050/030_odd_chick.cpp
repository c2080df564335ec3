// The three chicks in view are alike. The yard can be dragged, and the odd one is off the screen.
#include "design/Level71.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

class UI_Level71 final : public Level<design::Level71> {
public:
    void Init() override {
        useMarks(yard().m_n116, yard().m_n117, m_n151);
        yard().setDraggable(true);
        for (ui::Object* twin : {yard().m_n280, yard().m_n281, yard().m_n282}) {
            twin->setDraggable(true);
            wrongAtOnTap(*this, *twin);
        }
        oddChick().setDraggable(true);
        oddChick().onClick.set([this] { win(Guard::Blocker, {.at = oddChick().position()}); });
    }

private:
    UI_ji71& yard() const { return *m_n280; }
    ui::Object& oddChick() const { return *yard().m_n283; }
};

template struct ui::Binding<UI_Level71>;
