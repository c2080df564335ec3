// The clock has a 9 where its 6 belongs.
#include "design/Level61.h"
#include "levels/level.h"

class UI_Level61 final : public Level<design::Level61> {
public:
    void Init() override {
        wrongOnTap(*m_n200);                                        // the picture
        m_n201->onClick.set([this] { quickWin(Guard::Blocker); });  // the false 9
    }
};

template struct ui::Binding<UI_Level61>;
