// The paints are dark, but the question is black.
#include "design/Level15.h"
#include "levels/level.h"

// The question is itself a touch target: a click on it wins with the blocker up, while the paints,
// handled as one object, answer with the cross.
class UI_Level15 final : public Level<design::Level15> {
public:
    void Init() override {
        question().m_n390->setText(translated("Find the darkest color", "找到最深的颜色"));
        wrongOnTap(paints());
        question().onClick.set([this] { win(Guard::Blocker); });
    }

private:
    UI_text15& question() const { return *m_n390; }
    ui::Object& paints() const { return *m_n389; }
};

template struct ui::Binding<UI_Level15>;
