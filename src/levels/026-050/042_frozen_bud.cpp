// The bud is too cold to open. A finger that stays on it brings the spring.
#include "design/Level59.h"
#include "levels/level.h"

class UI_Level59 final : public Level<design::Level59> {
public:
    void Init() override {
        makeDecoy(*m_n190);  // the butterfly
        press = &longPressOn(*m_n192);
        press->onAction.set([this] { warm(); });
        press->onEnd.set([this] { letGo(); });
    }

private:
    // In single precision, seven steps come to just over the threshold.
    static constexpr float warmthStep = 0.1F;
    static constexpr float warmthToOpen = 0.7F;

    ui::Object& bud() const { return *m_n188; }
    ui::Object& blossom() const { return *m_n191; }
    bool isOpen() const { return blossom().alpha() >= warmthToOpen; }

    void warm() {
        blossom().setAlpha(blossom().alpha() + warmthStep);
        if (isOpen()) {
            press->onAction.clear();
            bud().setVisible(false);
            win(Guard::Blocker);
        }
    }

    void letGo() {
        if (!isOpen()) {
            blossom().setAlpha(0);
            showWrong();
        }
    }

    ui::LongPressGesture* press = nullptr;
};

template struct ui::Binding<UI_Level59>;
