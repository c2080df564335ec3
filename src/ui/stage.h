#pragma once

#include "engine/scene.h"
#include "ui/component.h"
#include "ui/dragger.h"
#include "ui/library.h"
#include "ui/timers.h"
#include "ui/touch_router.h"

namespace ui {

class TextInput;

inline constexpr Vec2 stageSize{750, 1334};

// The toolkit as a scene object. Add it to the scene before anything that uses it.
class Stage : public engine::SceneObject {
public:
    Stage();
    ~Stage() override;

    Component& root() { return *root_; }
    TextInput* focus() const;
    void setFocus(TextInput* input);

    void update() override;
    void draw(engine::Canvas& canvas, const engine::Paint& paint) override;

    // Keeps a new or removed object until the next frame.
    void hold(std::shared_ptr<Object> object) { held_.push_back(std::move(object)); }
    void animate(Transition& transition, engine::Owner owner);

    // Every name stands for the packed pair of typefaces.
    std::string defaultFont;
    Library library;
    TouchRouter touches;
    Dragger dragger;
    Tweener tweens;
    Timers timers;

private:
    struct Animation {
        Transition* transition;
        engine::Owner owner;
    };

    void releaseHeld();
    void routeKeystrokes();
    void advanceTransitions(double seconds);

    std::shared_ptr<Component> root_ = std::make_shared<Component>();
    std::shared_ptr<Object> focus_;
    std::vector<std::shared_ptr<Object>> held_;
    std::vector<Animation> animations_;
};

Stage& stage();
inline Component& root() {
    return stage().root();
}

}  // namespace ui
