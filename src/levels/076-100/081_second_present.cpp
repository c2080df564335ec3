// No video ever comes. The present is copied like anything else on a phone: by a long press.
#include "design/Level20.h"
#include "levels/level.h"

// A long press on the twin counts its actions up to the point where copying is offered, and
// letting go sets the count back to 0. copy() settles the level first, then slides both presents
// apart, and calls win() when the twin arrives, so the tick waits for the motion.
class UI_Level20 final : public Level<design::Level20> {
public:
    void Init() override {
        copyLabel().setText(translated("Copy", "复制"));
        m_n379->setText(translated("Advertising is not ready", "广告尚未准备好"));
        m_n375->setText(translated("Watch video", "观看视频"));

        ui::LongPressGesture& press = longPressOn(twin());
        press.onAction.set([this] { keepHolding(); });
        press.onEnd.set([this] { count = 0; });
        copyButton().onClick.set([this] { copy(); });
        videoButton().onClick.set([this] { m_t2->play(); });
    }

private:
    static constexpr int actionsToOfferCopy = 3;
    static constexpr double slideSeconds = 0.5;

    ui::Object& present() const { return *m_n373; }
    ui::Object& twin() const { return *m_n378; }  // lies unseen over the present
    ui::Object& videoButton() const { return *m_n374; }
    ui::Object& copyButton() const { return *m_n376; }
    ui::Text& copyLabel() const { return *m_n377; }

    void keepHolding() {
        if (++count >= actionsToOfferCopy) {
            twin().setTouchable(false);
            copyButton().setVisible(true);
            copyLabel().setVisible(true);
        }
    }

    void copy() {
        // solve() returns false once the level is solved, so a second click cannot put the twin
        // back and start the slide again.
        if (!solve(Guard::Blocker)) {
            return;
        }
        twin().setPosition(present().position());
        twin().setAlpha(1);
        // Half a width each way: from x = 100 with a width of 80, the present goes to 60 and the
        // twin to 140, edge to edge.
        const float shift = present().width() / 2;
        present().tweenMoveX(present().x() - shift, slideSeconds);
        twin().tweenMoveX(present().x() + shift, slideSeconds).onComplete([this] { win(); });
    }

    int count = 0;  // actions in this press
};

template struct ui::Binding<UI_Level20>;
