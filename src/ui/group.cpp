/*
 * Passes its own movement on to its members, which it points at without owning.
 */
#include "ui/group.h"

namespace ui {

void Group::addMember(Object& member) {
    members_.push_back(&member);
    member.setGroup(this);
}

void Group::setPosition(Vec2 position) {
    for (Object* member : members_) {
        // Needs the group's old position, so Object::setPosition comes after the loop: moving from
        // 10 to 25 takes a member at 40 to 55.
        member->setPosition(member->position() + position - this->position());
    }
    Object::setPosition(position);
}

void Group::dispose() {
    members_.clear();
    Object::dispose();
}

}  // namespace ui
