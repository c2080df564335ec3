// Brush and bucket are decoys: the stain fades at each stroke of a finger across it.
#include "design/Level53.h"
#include "levels/level.h"

class UI_Level53 final : public Level<design::Level53> {
public:
    void Init() override {
        wrongOnTap(*m_n157);  // the bucket
        wrongOnTap(*m_n156);  // the brush
        stain().onClick.set([this] {
            if (stain().alpha() > faintAlpha) {
                showWrong();
            }
        });
        onEachRub(stain(), [this] { rub(); });
    }

private:
    // In single precision, seven steps end just below faintAlpha and ten just below zero.
    static constexpr float fadePerRub = 0.1F;
    static constexpr float faintAlpha = 0.3F;

    ui::Object& stain() const { return *m_n158; }

    void rub() {
        stain().setAlpha(stain().alpha() - fadePerRub);
        if (stain().alpha() <= 0) {
            win(Guard::Blocker);
        }
    }
};

template struct ui::Binding<UI_Level53>;
