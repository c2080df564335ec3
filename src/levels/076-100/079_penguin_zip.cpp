// The zip of the penguin's jacket is a slider: pull it all the way up.
#include "design/Level22.h"
#include "levels/level.h"

class UI_Level22 final : public Level<design::Level22> {
public:
    void Init() override {
        zip().onChanged.set([this] {
            if (zip().value() >= doneUp) {
                win(Guard::Lock);
            }
        });
    }

private:
    static constexpr double doneUp = 100;

    ui::Slider& zip() const { return *m_n388; }
};

template struct ui::Binding<UI_Level22>;
