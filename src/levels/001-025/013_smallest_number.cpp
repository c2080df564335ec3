// No four digits will do. The last underline makes a minus sign, and then three nines are least.
#include <array>
#include <string>

#include "design/Level88.h"
#include "levels/level.h"

// Gathers the typed digits in text, mirrors them in the slots, and judges the entry as soon as it
// is full. Dragging the last underline turns it into a minus sign and cuts the length from four
// digits to three. A wrong entry is cleared once the cross has been shown.
class UI_Level88 final : public Level<design::Level88> {
public:
    void Init() override {
        m_n380->onClick.set([this] { type('9'); });
        m_n381->onClick.set([this] { type('8'); });
        m_n382->onClick.set([this] { type('6'); });
        m_n383->onClick.set([this] { type('5'); });
        stroke().setDraggable(true);
        stroke().onDragMove.set([this] { makeMinus(); });
    }

private:
    static constexpr double slideSeconds = 0.1;

    ui::Object& stroke() const { return *m_n391; }
    ui::Object& minusPlace() const { return *m_n392; }
    std::array<ui::Text*, 4> slots() const { return {m_n384, m_n385, m_n386, m_n387}; }
    std::size_t slotsInUse() const { return initJian ? 3 : 4; }

    void type(char digit) {
        text += digit;
        // Should a fifth digit come before the entry is cleared, at(4) would throw on four slots,
        // so it is kept in text but not shown.
        if (text.size() <= slotsInUse()) {
            slots().at(text.size() - 1)->setText({digit});
        }
        if (text.size() >= slotsInUse()) {
            judge();
        }
    }

    void makeMinus() {
        stroke().onDragMove.clear();
        stroke().stopDrag();  // or the finger would carry it off again
        initJian = true;
        stroke().tweenMove(minusPlace().position(), slideSeconds).onComplete([this] {
            // Three digits typed beforehand are complete the moment the minus arrives; with fewer,
            // type() judges later.
            if (text.size() == slotsInUse()) {
                judge();
            }
        });
    }

    void judge() {
        // The minus needs no test of its own: without it nothing shorter than four digits gets
        // here.
        if (text == "999") {
            win(Guard::Blocker);
        } else {
            showWrong({.then = [this] { clearEntry(); }});
        }
    }

    void clearEntry() {
        if (isSolved()) {
            return;
        }
        text.clear();
        for (ui::Text* slot : slots()) {
            slot->setText("");
        }
    }

    std::string text;
    bool initJian = false;  // the minus sign has been made
};

template struct ui::Binding<UI_Level88>;
