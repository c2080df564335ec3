// With its two stickers peeled off, the cloud is an egg white, and the sun is its yolk.
#include "design/Level25.h"
#include "levels/fitting.h"
#include "levels/level.h"

class UI_Level25 final : public Level<design::Level25> {
public:
    void Init() override {
        // The frame, the moon and the star.
        for (ui::Object* decoy : std::initializer_list<ui::Object*>{m_n370, m_n372, m_n373}) {
            decoy->setDraggable(true);
            wrongOnTap(*decoy);
        }
        for (ui::Object* piece : {&cloud(), &sun(), &kite(), &smiley()}) {
            makeDraggable(*piece, [this] { Judge(); });
            wrongOnTap(*piece);
        }
    }

private:
    static constexpr Vec2 yolkOnWhite{70, 80};

    ui::Object& cloud() const { return *m_n371; }
    ui::Object& kite() const { return *m_n374; }
    ui::Object& sun() const { return *m_n375; }
    ui::Object& smiley() const { return *m_n376; }

    void Judge() {
        const bool isBare = !overlaps(cloud(), kite()) && !overlaps(cloud(), smiley());
        if (isBare && overlaps(cloud(), sun()) && solve(Guard::Lock)) {
            cloud().stopDrag();  // another finger may have hold of it
            sun().tweenMove(cloud().position() + yolkOnWhite, glideSeconds).onComplete([this] {
                win();
            });
        }
    }
};

template struct ui::Binding<UI_Level25>;
