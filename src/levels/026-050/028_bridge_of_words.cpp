// The question belongs to the level, and is just as long as the gap is wide.
#include "design/Level73.h"
#include "levels/rabbit_level.h"

// Lets a dragged line of text serve as ground for the rabbit, next to the two ledges.
class UI_Level73 final : public RabbitLevel<design::Level73> {
public:
    void Init() override {
        RabbitLevel::Init();
        words().m_n300->setText(translated("Eat carrots again!", "再次吃到萝卜！"));
        makeDraggable(words(), [this] { dropWords(); });
    }

private:
    static constexpr double settleSeconds = 0.5;

    UI_wenzi73& words() const { return *m_n300; }
    ui::Object& slot() const { return *m_n301; }
    ui::Object& farLedge() const { return *m_n288; }

    // One contact is enough. The words count wherever they lie, not only in the slot.
    bool isSupported() const override {
        return touches(nearLedge()) || touches(farLedge()) || touches(words());
    }

    bool reachesCarrot(Heading heading) const override {
        return heading == Heading::Right && touches(carrot());
    }

    // Any overlap with the slot is close enough. Dragging ends before the glide, so the bridge
    // can't be pulled away again.
    void dropWords() {
        if (overlaps(words(), slot())) {
            words().setDraggable(false);
            words().tweenMove(slot().position(), settleSeconds);
        } else {
            snapBack(words());
        }
    }
};

template struct ui::Binding<UI_Level73>;
