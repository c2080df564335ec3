// Each digit of the code is a vehicle's number of wheels.
#include "design/Level85.h"
#include "levels/level.h"
#include "levels/typed_answer.h"

class UI_Level85 final : public Level<design::Level85> {
public:
    void Init() override {
        askForAnswer(*m_n363, *m_n362, [this](const std::string& answer) {
            answer == "1024" ? win(Guard::Blocker) : showWrong();
        });
    }
};

template struct ui::Binding<UI_Level85>;
