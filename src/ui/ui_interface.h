#pragma once

namespace ui {

// A component as a full-screen layer of the root.
class UIInterface {
public:
    virtual ~UIInterface() = default;
    virtual void ShowUI() = 0;
    virtual void HideUI() = 0;
    virtual void RemoveUI() = 0;
};

}  // namespace ui
