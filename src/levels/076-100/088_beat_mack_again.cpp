// The spare circle is taped down this time: play two opposite cells at once.
#include "design/Level13.h"
#include "levels/level.h"
#include "levels/noughts_and_crosses.h"
#include "levels/two_spot_press.h"

class UI_Level13 final : public Level<design::Level13> {
public:
    void Init() override {
        namePlayers(*m_n377, *m_n379);
        setMultiTouch(true);
        cells = {{m_n381, {m_n374, m_n373, m_n376}},   // left
                 {m_n374, {m_n381, m_n373, m_n376}},   // right
                 {m_n383, {m_n384, m_n385, m_n376}},   // top
                 {m_n384, {m_n383, m_n385, m_n382}}};  // bottom
        press.watch({m_n381, m_n374, m_n383, m_n384});
        press.onPair = [this](ui::Object& first, ui::Object& second) { playBoth(first, second); };
        press.onLetGo = [this](ui::Object& spot) { playAlone(spot); };
    }

private:
    struct Cell {
        ui::Object* partner;  // across the centre
        ui::Object* line;     // through both
        ui::Object* reply;    // the cross with which Mack answers
    };

    void playBoth(ui::Object& first, ui::Object& second) {
        const Cell& cell = cells.at(&first);
        if (&second != cell.partner) {
            playAlone(first);
            return;
        }
        drawMark(first);
        drawMark(second);
        drawMark(*cell.line);
        win(Guard::Lock);
    }

    void playAlone(ui::Object& spot) {
        const Cell& cell = cells.at(&spot);
        drawMark(spot);
        drawMark(*cell.reply);
        showWrong({.then = [&spot, &cell] {
            rubOut(*cell.reply);
            // The game may have been won meanwhile, and the winning line keeps its circles.
            if (cell.line->alpha() == 0) {
                rubOut(spot);
            }
        }});
    }

    std::map<const ui::Object*, Cell> cells;
    TwoSpotPress press;
};

template struct ui::Binding<UI_Level13>;
