// The planet's ring is a spaceship in hiding, and the beam is waiting for it.
#include "design/Level49.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

// Every piece can be dragged, but only the ship has a place to go; the others are marked wrong and
// sent back wherever they are dropped.
class UI_Level49 final : public Level<design::Level49> {
public:
    void Init() override {
        useMarks(m_n76, m_n77, m_n89);
        // The sun, the planet and three tufts of grass.
        for (ui::Object* decoy :
             std::initializer_list<ui::Object*>{m_n93, m_n95, m_n96, m_n90, m_n97}) {
            // The pointer is captured by value, because the loop variable is gone by the time of
            // the drop.
            makePiece(*decoy, [this, decoy] { sendBack(*decoy); });
        }
        makePiece(ship(), [this] { dropShip(); });
    }

private:
    static constexpr float hoverHeight = 130;
    static constexpr double glideSeconds = 0.5;

    ui::Object& ship() const { return *m_n91; }
    ui::Object& beam() const { return *m_n92; }
    ui::Image& liftedCow() const { return *m_n94; }

    void makePiece(ui::Object& piece, Action onDrop) {
        makeDraggable(piece, std::move(onDrop), Home::LevelStart);
        wrongAtOnTap(*this, piece);
    }

    void sendBack(ui::Object& piece) {
        showWrongAt(*this, piece);
        snapBack(piece);
    }

    void dropShip() {
        if (!overlaps(ship(), beam())) {
            sendBack(ship());
            return;
        }
        // Solved at the drop, won only after the glide. With the beam at (300, 500) the ship stops
        // at (300, 370), and only then do the beam and the cow show in full.
        solve(Guard::Blocker);
        ship().tweenMove({beam().x(), beam().y() - hoverHeight}, glideSeconds).onComplete([this] {
            beam().setAlpha(1);
            liftedCow().setFillAmount(1);
            win();
        });
    }
};

template struct ui::Binding<UI_Level49>;
