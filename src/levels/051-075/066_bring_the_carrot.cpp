// This time there is no way over the gap, so the carrot has to come to the rabbit.
#include "design/Level35.h"
#include "levels/rabbit_level.h"

class UI_Level35 final : public RabbitLevel<design::Level35> {
public:
    void Init() override {
        RabbitLevel::Init();
        makeDraggable(carrot(), [this] {
            if (touches(carrot())) {
                eatCarrot();
            }
        });
    }

private:
    bool isSupported() const override { return touches(nearLedge()); }
    bool reachesCarrot(Heading /*heading*/) const override { return touches(carrot()); }
};

template struct ui::Binding<UI_Level35>;
