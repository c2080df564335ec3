// No two cards are alike once each loose card is stacked on its twin on the line.
#include "design/Level82.h"
#include "levels/fitting.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

class UI_Level82 final : public Level<design::Level82> {
public:
    void Init() override {
        for (ui::Object* card :
             std::initializer_list<ui::Object*>{m_n347, m_n348, m_n349, m_n350, m_n351, m_n352}) {
            wrongAtOnTap(*this, *card);
        }
        const ui::Object* peggedApple = m_n347;
        const ui::Object* peggedFish = m_n349;
        fitIntoPlaces(*this, {{m_n350, peggedApple}, {m_n351, peggedApple}, {m_n348, peggedFish}},
                      [this] { win(Guard::Blocker); });
    }
};

template struct ui::Binding<UI_Level82>;
