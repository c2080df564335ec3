#pragma once

#include <concepts>

#include "core/language.h"
#include "core/sound_controller.h"
#include "design/rightComp.h"
#include "levels/level_frame.h"

// The base of every level: its generated design, and the frame. See docs/levels.md.
template <class Design>
class Level : public Design, public LevelFrame {
public:
    Level() : LevelFrame(static_cast<ui::Component&>(*this)) {}

    void onBegin() final {
        Design::onBegin();
        if constexpr (requires(Design design) {
                          { +design.m_n117 } -> std::same_as<UI_rightComp*>;
                          design.m_n116;
                          design.m_n151;
                      }) {
            useMarks(this->m_n116, this->m_n117, this->m_n151);
        }
        Init();
    }

    // Wires the level; from then on it runs only in its handlers.
    virtual void Init() = 0;
};
