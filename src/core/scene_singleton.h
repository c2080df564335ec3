#pragma once

#include "engine/scene.h"

// A scene object of which the first to wake serves the whole run. A later one destroys itself.
template <class T>
class SceneSingleton : public engine::SceneObject {
public:
    static inline T* instance = nullptr;

    ~SceneSingleton() override {
        if (inCharge_) {
            instance = nullptr;
        }
    }

    void awake() final {
        keepAcrossScenes();
        if (instance) {
            destroy();
            return;
        }
        instance = static_cast<T*>(this);
        inCharge_ = true;
        takeCharge();
    }

protected:
    // Runs as it wakes, and never on a duplicate.
    virtual void takeCharge() {}

private:
    bool inCharge_ = false;
};
