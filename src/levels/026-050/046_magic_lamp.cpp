// Rubbing the lamp calls a genie, who takes back every wish. The little tree is the real gift.
#include <algorithm>
#include <array>

#include "design/Level55.h"
#include "levels/level.h"

// Rubbing adds up until the genie, three cards and the tree appear together. Cards fly to the
// genie and vanish, and losing the last one breaks the spell, as does a tap on lamp, book or
// clock. Breaking it shows the cross, then hides everything and clears the count; only the tree
// wins.
class UI_Level55 final : public Level<design::Level55> {
public:
    void Init() override {
        for (ui::Controller* language : {m_n164->m_c1, m_n165->m_c1, m_n166->m_c1}) {
            language->setPage(isEnglish() ? 1 : 0);
        }
        offer(*m_n164, vector1);
        offer(*m_n165, vector2);
        offer(*m_n166, vector3);
        for (ui::Object* thing : {&lamp(), &book(), &clock()}) {
            thing->onClick.set([this] { breakSpell(); });
        }
        onEachRub(lamp(), [this] { rub(); });
        tree().onClick.set([this] {
            setTouchable(false);
            win(Guard::Blocker);
        });
    }

private:
    static constexpr int countPerRub = 10;
    static constexpr int countToExceed = 100;
    static constexpr double flightSeconds = 0.5;

    ui::Object& lamp() const { return *m_n167; }
    ui::Object& book() const { return *m_n171; }
    ui::Object& clock() const { return *m_n169; }
    ui::Object& genie() const { return *m_n170; }
    ui::Object& tree() const { return *m_n172; }
    std::array<ui::Object*, 3> cards() const { return {m_n164, m_n165, m_n166}; }

    // The click handler keeps references to both arguments, so home has to be a member that
    // outlives this call.
    void offer(ui::Object& card, Vec2& home) {
        home = card.position();
        card.onClick.set([this, &card, &home] { wish(card, home); });
    }

    void rub() {
        if (genie().visible()) {
            return;
        }
        // Ten rubs make exactly 100, which isn't enough; the eleventh makes 110 and calls the
        // genie. Rubs while he is out add nothing.
        touchCount += countPerRub;
        if (touchCount > countToExceed) {
            showMagic(true);
        }
    }

    void wish(ui::Object& card, Vec2 home) {
        card.tweenMove(genie().position(), flightSeconds).onComplete([this, &card, home] {
            card.setVisible(false);
            // The hidden card goes back to its place at once, so the next summons shows it there
            // and not on the genie.
            card.setPosition(home);
            if (!anyCardLeft()) {
                breakSpell();
            }
        });
    }

    bool anyCardLeft() const {
        const auto all = cards();
        return std::any_of(all.begin(), all.end(), [](auto* card) { return card->visible(); });
    }

    void breakSpell() {
        showWrong({.then = [this] {
            // Clearing the count makes the next summons cost eleven rubs again.
            touchCount = 0;
            // A tree that was taken while the cross was up stays for the win.
            if (!isSolved()) {
                showMagic(false);
            }
        }});
    }

    void showMagic(bool shown) {
        genie().setVisible(shown);
        for (ui::Object* card : cards()) {
            card->setVisible(shown);
        }
        tree().setVisible(shown);
    }

    int touchCount = 0;
    Vec2 vector1, vector2, vector3;  // where the cards lie
};

template struct ui::Binding<UI_Level55>;
