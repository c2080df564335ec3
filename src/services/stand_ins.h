#pragma once

#include <memory>

#include "engine/scene.h"
#include "services/services.h"
#include "ui/library.h"

namespace services {

// A local stand-in for every service, and for the host's store. Nothing leaves the machine.
// Add it to the scene just after ui::Stage.
class StandIns : public engine::SceneObject {
public:
    explicit StandIns(ui::Language language);
    ~StandIns() override;

    Services services() const;
    // The topmost video, interstitial or store sheet, or null.
    ui::Component* openSheet() const;

    void update() override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace services
