// The dog and the chicks have eight legs, and so have the table and the chair.
#include "design/Level94.h"
#include "levels/level.h"
#include "levels/typed_answer.h"

class UI_Level94 final : public Level<design::Level94> {
public:
    void Init() override {
        askForAnswer(*m_n363, *m_n362, [this](const std::string& answer) {
            answer == "16" ? win(Guard::Blocker) : showWrong();
        });
    }
};

template struct ui::Binding<UI_Level94>;
