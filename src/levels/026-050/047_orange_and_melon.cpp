// Three taps and five. The melon slips away after its third, and a hasty fourth hits an orange.
#include <string>

#include "design/Level54.h"
#include "levels/level.h"

// Two counts are kept, and the melon's only grows while the orange's stands at exactly three. A
// mistake clears both.
class UI_Level54 final : public Level<design::Level54> {
public:
    void Init() override {
        m_n159->onClick.set([this] { tapOrange(); });
        m_n163->onClick.set([this] { tapHiddenOrange(); });
        melon().onClick.set([this] { tapMelon(); });
    }

private:
    static constexpr int orangeTaps = 3;
    static constexpr int tooManyOrangeTaps = 8;
    static constexpr int melonTapsToVanish = 3;
    static constexpr int melonTaps = 5;
    static constexpr double awaySeconds = 3;

    ui::Object& melon() const { return *m_n160; }
    ui::Text& orangeTally() const { return *m_n161; }
    ui::Text& melonTally() const { return *m_n162; }

    void tapOrange() {
        orangeTally().setText(std::to_string(++cheng));
        // Taps four to seven on the orange bring no cross yet, but the next melon tap will fail.
        // The eighth starts over by itself.
        if (cheng >= tooManyOrangeTaps) {
            startOver();
        }
    }

    void tapHiddenOrange() {
        startOver();
        // Left running, the old timer could bring the melon back too early if the player reached
        // its third tap again within three seconds.
        sequence.kill();
        melon().setVisible(true);
    }

    void tapMelon() {
        if (cheng != orangeTaps) {
            startOver();
            return;
        }
        melonTally().setText(std::to_string(++lv));
        // The third tap hides the melon for three seconds. After that the fourth only counts, and
        // the fifth wins.
        if (lv == melonTapsToVanish) {
            melon().setVisible(false);
            sequence = after(awaySeconds, [this] { melon().setVisible(true); });
        } else if (lv == melonTaps) {
            win(Guard::Blocker);
        }
    }

    void startOver() {
        showWrong();
        cheng = 0;
        lv = 0;
        orangeTally().setText("");
        melonTally().setText("");
    }

    int cheng = 0;              // taps on the orange
    int lv = 0;                 // taps on the melon
    engine::Sequence sequence;  // brings the melon back
};

template struct ui::Binding<UI_Level54>;
