// The post has no like button, and gifts are no likes: double-tap the photo.
#include <optional>

#include "design/Level60.h"
#include "engine/engine.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

class UI_Level60 final : public Level<design::Level60> {
public:
    void Init() override {
        wrongAtOnTap(*this, *m_n197);  // the diamond
        wrongAtOnTap(*this, *m_n198);  // the house
        wrongAtOnTap(*this, *m_n199);  // the cake
        photo().onClick.set([this] { tapPhoto(); });
    }

private:
    static constexpr double doubleTapSeconds = 1.0;

    ui::Object& photo() const { return *m_n195; }
    ui::Object& likedPhoto() const { return *m_n196; }

    void tapPhoto() {
        const double now = engine::current().realSecondsSinceStart();
        if (lastClick && now - *lastClick < doubleTapSeconds) {
            photo().setVisible(false);
            likedPhoto().setVisible(true);
            quickWin(Guard::Blocker);
        }
        lastClick = now;
    }

    std::optional<double> lastClick;
};

template struct ui::Binding<UI_Level60>;
