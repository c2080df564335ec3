// The key lies at the bottom of the bucket, and falls out when the phone is turned over.
#include "design/Level40.h"
#include "levels/level.h"

class UI_Level40 final : public Level<design::Level40> {
public:
    void Init() override {
        setMultiTouch(false);
        awaitMotion(Motion::UpsideDown, [this] { sucess(); });
        makeDraggable(key(), [this] {
            if (overlaps(key(), padlock())) {
                win(Guard::Lock);
            }
        });
    }

private:
    static constexpr float fallDistance = 300;
    static constexpr double fallSeconds = 1.0;

    ui::Object& key() const { return *m_n337; }
    ui::Object& padlock() const { return *m_n341; }

    // Up the screen is down for a phone that is upside down.
    void sucess() {
        key().setVisible(true);
        key().tweenMoveY(key().y() - fallDistance, fallSeconds);
    }
};

template struct ui::Binding<UI_Level40>;
