#pragma once

#include "ui/object.h"

namespace ui {

// Siblings that move, fade and hide together. It shows nothing itself.
class Group : public Object {
public:
    void addMember(Object& member);

    void setPosition(Vec2 position) override;
    void dispose() override;
    std::string kind() const override { return "group"; }

private:
    std::vector<Object*> members_;
};

}  // namespace ui
