// Light the log, lay it at one mouth of the tunnel, and hold the smoke in at the other.
#include <array>

#include "design/Level86.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

class UI_Level86 final : public Level<design::Level86> {
public:
    void Init() override {
        // The rat bolts away from the log.
        draughts = {{{.inlet = m_n370, .outlet = m_n373, .escapeX = 0},
                     {.inlet = m_n373, .outlet = m_n370, .escapeX = width()}}};

        makeDraggable(wood(), [this] { dropWood(); });
        wood().onDragMove.set([this] { carryWood(); });
        wrongAtOnTap(*this, wood());

        bangding(*m_n369);  // the cheese
        bangding(fire());
        bangding(*m_n364);  // the cat
    }

private:
    // One way for smoke to pass through the tunnel. Each end is a puff that shows by its alpha.
    struct Draught {
        ui::Object* inlet = nullptr;
        ui::Object* outlet = nullptr;
        float escapeX = 0;
        int actions = 0;
    };

    static constexpr int actionsToFill = 3;
    static constexpr double escapeSeconds = 0.5;

    UI_mu86& wood() const { return *m_n365; }
    ui::Object& flame() const { return *wood().m_n366; }
    ui::Object& fire() const { return *m_n368; }
    ui::Object& rat() const { return *m_n367; }

    bool burns() const { return flame().alpha() == 1; }
    bool feeds(const Draught& draught) const { return burns() && overlaps(wood(), *draught.inlet); }

    void bangding(ui::Object& decoy) {
        makeDraggable(decoy, [this, &decoy] { reject(decoy); });
        wrongAtOnTap(*this, decoy);
    }

    void reject(ui::Object& piece) {
        snapBack(piece).onComplete([this, &piece] { showWrongAt(*this, piece); });
    }

    void carryWood() {
        if (overlaps(wood(), fire())) {
            flame().setAlpha(1);
        }
        for (const Draught& draught : draughts) {
            draught.outlet->setAlpha(feeds(draught) ? 1 : 0);
        }
    }

    void dropWood() {
        if (!burns()) {
            reject(wood());
        }
        for (Draught& draught : draughts) {
            if (feeds(draught)) {
                draught.outlet->setAlpha(1);
                wood().setDraggable(false);
                awaitFinger(draught);
            }
        }
    }

    void awaitFinger(Draught& draught) {
        ui::LongPressGesture& press = longPressOn(*draught.outlet);
        press.onBegin.set([this, &draught] { setPlugged(draught, true); });
        press.onEnd.set([this, &draught] { setPlugged(draught, false); });
        press.onAction.set([this, &draught, &press] {
            if (++draught.actions == actionsToFill) {
                press.onAction.clear();
                driveOutRat(draught.escapeX);
            }
        });
    }

    void setPlugged(Draught& draught, bool plugged) {
        draught.inlet->setAlpha(plugged ? 1 : 0);
        draught.outlet->setAlpha(plugged ? 0 : 1);
        draught.actions = 0;
        // The chamber fills while the finger stays, so that the player sees it working.
        if (!isSolved()) {
            hazing.kill();
            hazing = findChild("thickSmoke")->tweenFade(plugged ? 0.7F : 0, plugged ? 2 : 0.3);
        }
    }

    void driveOutRat(float toX) {
        setTouchable(false);
        solve(Guard::Blocker);
        rat().tweenMoveX(toX, escapeSeconds).onComplete([this] { win(); });
    }

    std::array<Draught, 2> draughts;
    ui::Tween hazing;
};

template struct ui::Binding<UI_Level86>;
