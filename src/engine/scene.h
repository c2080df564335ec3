#pragma once

#include <memory>
#include <vector>

#include "engine/canvas.h"
#include "engine/lifetime.h"

namespace engine {

class SceneObject {
public:
    virtual ~SceneObject() = default;

    // As soon as it is added to the scene.
    virtual void awake() {}
    // At the next frame, before any object's update.
    virtual void start() {}
    virtual void update() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    // Immediate-mode drawing in stage coordinates, over the objects added earlier.
    virtual void draw(Canvas& /*canvas*/, const Paint& /*paint*/) {}

    // No callback reaches it from now on; it is freed when the frame ends.
    void destroy() { lifetime_.end(); }
    bool isDestroyed() const { return lifetime_.hasEnded(); }
    void keepAcrossScenes() { keptAcrossScenes_ = true; }
    Owner owner() const { return lifetime_.owner(); }

private:
    friend class Scene;
    Lifetime lifetime_;
    bool started_ = false;
    bool keptAcrossScenes_ = false;
};

class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(wake(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Makes room for another scene: destroys all that is not kept across scenes.
    void unload();

    void update();
    void setPaused(bool paused);
    void draw(Canvas& canvas, const Paint& paint);

private:
    SceneObject& wake(std::unique_ptr<SceneObject> object);
    void forEachLiving(const std::function<void(SceneObject&)>& visit);

    std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace engine
