/*
 * Owns the scene's objects and passes each frame, pause and draw on to those not destroyed, in the
 * order they were added. Destroying only marks an object; update frees it after both its passes,
 * so references stay good during callbacks.
 */
#include "engine/scene.h"

#include <utility>

namespace engine {

Scene::~Scene() {
    // Later objects may lean on earlier ones.
    while (!objects_.empty()) {
        objects_.pop_back();
    }
}

void Scene::unload() {
    forEachLiving([](SceneObject& object) {
        if (!object.keptAcrossScenes_) {
            object.destroy();
        }
    });
}

void Scene::update() {
    forEachLiving([](SceneObject& object) {
        if (!std::exchange(object.started_, true)) {
            object.start();
        }
    });
    // A second pass, so that every start has run before the first update. An object added by a
    // start is not started yet and waits for the next frame.
    forEachLiving([](SceneObject& object) {
        if (object.started_) {
            object.update();
        }
    });
    std::erase_if(objects_, [](const auto& object) { return object->isDestroyed(); });
}

void Scene::setPaused(bool paused) {
    forEachLiving([&](SceneObject& object) { object.onApplicationPause(paused); });
}

void Scene::draw(Canvas& canvas, const Paint& paint) {
    forEachLiving([&](SceneObject& object) { object.draw(canvas, paint); });
}

SceneObject& Scene::wake(std::unique_ptr<SceneObject> object) {
    SceneObject& added = *objects_.emplace_back(std::move(object));
    added.awake();
    return added;
}

// The count is taken before the first call, so objects added during a pass are not visited in it.
void Scene::forEachLiving(const std::function<void(SceneObject&)>& visit) {
    // By index: a callback may add objects.
    for (std::size_t index = 0, count = objects_.size(); index < count; ++index) {
        if (!objects_[index]->isDestroyed()) {
            visit(*objects_[index]);
        }
    }
}

}  // namespace engine
