// The three clocks over the safe show its code: 9, 6 and 5 o'clock.
#include <string>

#include "design/Level46.h"
#include "levels/level.h"

// Each digit key adds one character to the display, and the code is judged only when the sure key
// is pressed, by comparing the whole text with "965". A wrong code is not cleared here; the clean
// key does that.
class UI_Level46 final : public Level<design::Level46> {
public:
    void Init() override {
        useMarks(m_n42, m_n43, m_n71);
        m_n74->setText(translated("Sure", "确定"));
        m_n75->setText(translated("Clean", "清除"));

        // The order of the list sets the digits: m_n67 types 0, m_n57 types 1, and so on up to
        // m_n65, which types 9.
        char digit = '0';
        for (ui::Object* key :
             {m_n67, m_n57, m_n58, m_n59, m_n60, m_n61, m_n62, m_n63, m_n64, m_n65}) {
            key->onClick.set([this, digit] { display().setText(display().text() + digit); });
            ++digit;
        }
        cleanKey().onClick.set([this] { display().setText(""); });
        sureKey().onClick.set([this] { display().text() == "965" ? openDoor() : showWrong(); });
    }

private:
    static constexpr double slideSeconds = 0.5;

    ui::Text& display() const { return *m_n69; }
    ui::Object& cleanKey() const { return *m_n66; }
    ui::Object& sureKey() const { return *m_n68; }
    ui::Object& door() const { return *m_n56; }

    void openDoor() {
        // The level is solved before the door moves, and won when it stops.
        solve(Guard::Blocker);
        door().tweenMove(m_n72->position(), slideSeconds).onComplete([this] { win(); });
    }
};

template struct ui::Binding<UI_Level46>;
