// Of the five ratings, the owl accepts only the best.
#include "design/Level9.h"
#include "levels/level.h"
#include "levels/pick_one.h"

// Labels the five ratings in the app's language, then hands them to askToPickOne(), which is given
// the fifth as the right choice.
class UI_Level9 final : public Level<design::Level9> {
public:
    void Init() override {
        m_n0->m_n1->setText(translated("One star", "一星"));
        m_n1->m_n1->setText(translated("Two star", "二星"));
        m_n2->m_n1->setText(translated("Three star", "三星"));
        m_n3->m_n1->setText(translated("Four star", "四星"));
        m_n4->m_n1->setText(
            translated("Making games is not easy, give it a five-star encouragement",
                       "做游戏不容易给个五星鼓励吧"));
        // The right choice comes first, then the wrong ones, as pairs of an object and the
        // transition that belongs to it.
        askToPickOne(*this, {m_n4, m_win},
                     {{m_n0, m_t0}, {m_n1, m_t1}, {m_n2, m_t2}, {m_n3, m_t3}});
    }
};

template struct ui::Binding<UI_Level9>;
