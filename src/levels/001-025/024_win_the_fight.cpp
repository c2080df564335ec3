// The hero cannot win, but nobody said you had to be him: the marker can be dragged.
#include <algorithm>

#include "design/Level77.h"
#include "levels/level.h"

class UI_Level77 final : public Level<design::Level77> {
public:
    void Init() override {
        marker().setX(centreX(hero()));
        makeDraggable(marker(), [this] { dropMarker(); });
        count = drawPatience();
        stepOn(*m_n320, stride);
        stepOn(*m_n321, -stride);
        m_n323->onClick.set([this] { attack(); });
    }

private:
    static constexpr float stride = 10;

    UI_ROU& hero() const { return *m_n325; }
    UI_QIANG& enemy() const { return *m_n324; }
    ui::Object& marker() const { return *m_n328; }
    ui::Object& hitMark() const { return *m_n322; }  // scuffs on the floor where he took it

    static int drawPatience() { return randomInt(2, 4); }
    static float centreX(const ui::Object& fighter) { return fighter.x() + fighter.width() / 2; }
    // Exact, because the marker is only ever placed by the same sum.
    bool controls(const ui::Object& fighter) const { return marker().x() == centreX(fighter); }
    void placeMarkerOn(const ui::Object& fighter) {
        marker().setPosition({centreX(fighter), homeOf(marker()).y});
    }

    void dropMarker() {
        if (overlaps(marker(), hero())) {
            placeMarkerOn(hero());
        } else if (overlaps(marker(), enemy())) {
            placeMarkerOn(enemy());
        } else {
            marker().setPosition(homeOf(marker()));
        }
    }

    void stepOn(ui::Object& arrow, float distance) {
        const auto step = [this, distance] {
            walk(hero(), distance, 0, 210);
            walk(enemy(), distance, 380, 600);
        };
        longPressOn(arrow).onAction.set(step);
        arrow.onClick.set(step);
    }

    void walk(ui::Object& fighter, float distance, float leftmost, float rightmost) {
        if (controls(fighter)) {
            fighter.setX(std::clamp(fighter.x() + distance, leftmost, rightmost));
            placeMarkerOn(fighter);
        }
    }

    // Each fighter's t0 is his strike, and t1 his being struck.
    void attack() {
        const bool inReach = overlaps(enemy(), hero());
        if (controls(hero())) {
            hero().m_t0->play();
            if (inReach) {
                hitEnemy();
            }
        } else if (controls(enemy())) {
            enemy().m_t0->play();
            if (inReach) {
                solve(Guard::Lock);
                hero().m_t1->play([this] { win(Guard::Blocker, {.seconds = 1}); });
            }
        }
    }

    void hitEnemy() {
        hitMark().setPosition({enemy().x(), enemy().y() + enemy().height() / 2});
        enemy().m_t1->play();
        if (--count <= 0) {
            enemy().m_t0->play();
            hero().m_t1->play();
            count = drawPatience();
            showWrong({.seconds = 2});
        }
    }

    int count = 0;  // hits until the enemy strikes back
};

template struct ui::Binding<UI_Level77>;
