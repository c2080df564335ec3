// Two more cats are asleep under the blanket.
#include "design/Level16.h"
#include "levels/level.h"
#include "levels/typed_answer.h"

// The blanket can be dragged aside, but the win does not depend on it: the answer is compared as
// text with "3", and a different one shows the cross.
class UI_Level16 final : public Level<design::Level16> {
public:
    void Init() override {
        blanket().setDraggable(true);
        askForAnswer(*m_n363, *m_n362, [this](const std::string& answer) {
            answer == "3" ? win(Guard::Blocker) : showWrong();
        });
    }

private:
    ui::Object& blanket() { return *m_n364; }
};

template struct ui::Binding<UI_Level16>;
