// Mack threatens two lines, so one circle is not enough: the one beside "You" can be played too.
#include "design/Level95.h"
#include "levels/level.h"
#include "levels/noughts_and_crosses.h"

class UI_Level95 final : public Level<design::Level95> {
public:
    void Init() override {
        namePlayers(*m_n367, *m_n368);
        setMultiTouch(false);
        makeDraggable(circle(), [this] { dropCircle(); });
        circle().onClick.set([this] {
            drawMark(*macksColumn());
            showWrong({.then = [this] { rubOut(*macksColumn()); }});
        });

        cells = {{m_n369, m_n370, m_n373, macksRow(), m_n374},     // left
                 {m_n370, m_n369, m_n373, macksColumn(), m_n369},  // right
                 {m_n374, m_n375, m_n376, macksColumn(), m_n369},  // bottom
                 {m_n375, m_n374, m_n376, macksRow(), m_n374}};    // top
        for (const Cell& cell : cells) {
            cell.mark->onClick.set([this, &cell] { play(cell); });
        }
    }

private:
    static constexpr double slideSeconds = 0.1;

    struct Cell {
        ui::Object* mark;
        ui::Object* partner;    // across the centre
        ui::Object* line;       // through both
        ui::Object* reply;      // the line with which Mack answers
        ui::Object* replyCell;  // the circle lying here blocks that line
    };

    ui::Object& circle() const { return *m_n365; }
    ui::Object* macksRow() const { return m_n371; }
    ui::Object* macksColumn() const { return m_n372; }

    ui::Object* cellUnderCircle(const ui::Object* except = nullptr) const {
        for (const Cell& cell : cells) {
            if (cell.mark != except && overlaps(circle(), *cell.mark)) {
                return cell.mark;
            }
        }
        return nullptr;
    }

    void setCircleFree(bool free) {
        circle().setDraggable(free);
        circle().setTouchable(free);
    }

    void dropCircle() {
        if (const ui::Object* cell = cellUnderCircle()) {
            setCircleFree(false);
            circle().tweenMove(cell->position(), slideSeconds);
        } else {
            snapBack(circle(), slideSeconds);
        }
    }

    void play(const Cell& cell) {
        drawMark(*cell.mark);
        const ui::Object* taken = cellUnderCircle(cell.mark);
        if (taken == cell.partner) {
            drawMark(*cell.line);
            win(Guard::Lock);
            return;
        }
        ui::Object* missLine = taken == cell.replyCell ? nullptr : cell.reply;
        if (missLine) {
            drawMark(*missLine);
        }
        showWrong({.then = [this, &cell, missLine, taken] {
            takeBack(cell, missLine, taken != nullptr);
        }});
    }

    // Only what this try drew: another try may still show its own line.
    void takeBack(const Cell& cell, ui::Object* missLine, bool circleToo) {
        if (missLine) {
            rubOut(*missLine);
        }
        // The game may have been won meanwhile, and the winning line keeps its circles.
        if (cell.line->alpha() == 0) {
            rubOut(*cell.mark);
        }
        if (circleToo && !isSolved()) {
            snapBack(circle(), slideSeconds);
        }
        setCircleFree(true);
    }

    std::vector<Cell> cells;
};

template struct ui::Binding<UI_Level95>;
