// Noodles in, water on, and then the part that everybody forgets: hold the lid down.
#include "design/Level96.h"
#include "levels/level.h"

// Takes the noodles through their stages by hiding one object and showing the next. The pack
// dropped on the bowl makes the first swap, the kettle dropped on the dry noodles starts a timer
// that makes the second, and a long press on the lid brings dinner and the win.
class UI_Level96 final : public Level<design::Level96> {
public:
    void Init() override {
        makeDraggable(pack(), [this] { dropPack(); });
        wrongOnTap(bowl());
        makeDraggable(kettle(), [this] { dropKettle(); });
        wrongOnTap(kettle());

        longPressGesture = &longPressOn(liddedNoodles());
        longPressGesture->onAction.set([this] { steep(); });
        // Letting go wipes the tally, so all three actions must come within one hold: two, a
        // release and one more leave count at 1.
        longPressGesture->onEnd.set([this] { count = 0; });
    }

private:
    static constexpr double pourSeconds = 2;
    static constexpr int actionsToCook = 3;

    ui::Object& bowl() const { return *m_n377; }
    ui::Object& pack() const { return *m_n374; }
    ui::Object& dryNoodles() const { return *m_n378; }
    ui::Object& liddedNoodles() const { return *m_n379; }
    UI_hu96& kettle() const { return *m_n375; }

    void dropPack() {
        if (overlaps(pack(), bowl())) {
            bowl().setVisible(false);
            dryNoodles().setVisible(true);
            pack().setVisible(false);
        }
    }

    void dropKettle() {
        // Only a successful dropPack hides the pack, so while it shows there is nothing to pour on
        // yet.
        if (!overlaps(kettle(), dryNoodles()) || pack().visible()) {
            snapBack(kettle());
            return;
        }
        kettle().setPosition(m_n382->position());
        kettle().setDraggable(false);
        kettle().m_n375->setVisible(false);
        kettle().m_n376->setVisible(true);  // pouring
        after(pourSeconds, [this] {
            kettle().m_n376->setVisible(false);
            kettle().setVisible(false);
            liddedNoodles().setVisible(true);
            dryNoodles().setVisible(false);
        });
    }

    void steep() {
        if (++count == actionsToCook) {
            setTouchable(false);
            // A release still zeroes count, so without this a further hold could reach three and
            // win again.
            longPressGesture->onAction.clear();
            m_n381->setVisible(true);  // dinner
            liddedNoodles().setVisible(false);
            win(Guard::Blocker);
        }
    }

    ui::LongPressGesture* longPressGesture = nullptr;
    int count = 0;
};

template struct ui::Binding<UI_Level96>;
