// Fed the three loose coins and knocked twice, the piggy bank spills twelve. One stays in its slot.
#include "design/Level24.h"
#include "levels/level.h"
#include "levels/typed_answer.h"

// Breaking the bank and answering are separate: the coins and the double click only reveal what
// there is to count, while the typed answer alone decides the level. The total of 13 is the twelve
// spilt coins and the one in the slot.
class UI_Level24 final : public Level<design::Level24> {
public:
    void Init() override {
        for (ui::Object* coin : {m_n366, m_n368, m_n369}) {
            makeDraggable(*coin, [this, coin] { feed(*coin); });
        }
        piggy().onClick.set([this](ui::Event& event) { isdoubleClick(event); });
        askForAnswer(*m_n363, *m_n362, [this](const std::string& answer) {
            answer == "13" ? win(Guard::Blocker) : showWrong();
        });
    }

private:
    ui::Object& piggy() { return *m_n365; }
    ui::Object& brokenPiggy() { return *m_n364; }
    ui::Object& coinInSlot() { return *m_n367; }

    // The coin must touch the one in the slot, not just the pig.
    void feed(ui::Object& coin) {
        if (overlaps(coin, coinInSlot())) {
            coin.setVisible(false);
        }
    }

    // A hidden coin is a fed coin; no other record is kept, so their order does not matter.
    bool isFed() const { return !m_n366->visible() && !m_n368->visible() && !m_n369->visible(); }

    void isdoubleClick(const ui::Event& event) {
        if (event.isDoubleClick && isFed()) {
            piggy().setVisible(false);
            brokenPiggy().setVisible(true);
        }
    }
};

template struct ui::Binding<UI_Level24>;
