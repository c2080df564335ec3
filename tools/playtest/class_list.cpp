/*
 * Lists the classes in two passes over the UI library. The first builds a component of each class
 * to learn its item name, and the second describes the children of those components. One pass
 * would not do, since a child's class may be registered after its parent's and would not be in the
 * map yet.
 */
#include "playtest/class_list.h"

#include <nlohmann/json.hpp>

#include "ui/stage.h"

namespace playtest {

std::string describeClasses() {
    using nlohmann::ordered_json;
    ui::Library& library = ui::stage().library;
    std::map<std::string, std::string> classOfItem;
    std::vector<std::pair<ui::ClassEntry, ui::Component*>> built;
    for (const ui::ClassEntry& entry : library.classes()) {
        // The service stand-ins have a package of their own.
        if (std::string_view(entry.url).starts_with("ui://nttwkbgr")) {
            built.emplace_back(entry, library.createFromUrl(entry.url));
            // Should two classes share an item, the later one gives it its name.
            classOfItem[built.back().second->itemName()] = entry.className;
        }
    }

    // The ordered kind of JSON keeps the keys as they are written below instead of sorting them.
    ordered_json classes = ordered_json::array();
    for (const auto& [entry, component] : built) {
        ordered_json children = ordered_json::array();
        // In the order of the binding step, which may not be the order they are drawn in.
        for (const auto& designed : component->designedChildren()) {
            const ui::Object& child = *designed;
            const auto* inner = dynamic_cast<const ui::Component*>(&child);
            // A child whose item belongs to a listed class goes by that class name, any other by
            // its own kind.
            const bool hasClass = inner && classOfItem.contains(inner->itemName());
            children.push_back(
                {{"name", child.name()},
                 {"kind", hasClass ? classOfItem[inner->itemName()] : child.kind()}});
        }
        classes.push_back({{"class", entry.className},
                           {"item", component->itemName()},
                           {"url", entry.url},
                           {"children", children}});
    }
    return classes.dump(1);
}

}  // namespace playtest
