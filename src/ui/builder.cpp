/*
 * Turns a packed design into a live component, in steps whose order matters. Controllers come
 * first, then the component's own properties, its children, the scenery, the group members and the
 * transitions; binding, drawing order and auto-play come last. Each part is made by makeObject,
 * which picks a class by its kind, and then goes through setUp, which applies its properties and
 * ties it to the controllers' pages. After that, page changes reach the parts through observers,
 * without the builder.
 */
#include "ui/builder.h"

#include <algorithm>

#include "ui/graph.h"
#include "ui/group.h"
#include "ui/list.h"
#include "ui/movie_clip.h"
#include "ui/stage.h"
#include "ui/text_input.h"

namespace ui {
namespace {

std::shared_ptr<Object> makeObject(const Properties& design) {
    const auto kind = design.get<std::string>("kind");
    if (kind == "is") {
        return stage().library.createFromUrl(design.get<std::string>("url"))->shared_from_this();
    }
    if (kind == "image") {
        return std::make_shared<Image>();
    }
    if (kind == "clip") {
        return std::make_shared<MovieClip>();
    }
    if (kind == "graph") {
        return std::make_shared<Graph>();
    }
    if (kind == "text") {
        return std::make_shared<Text>();
    }
    if (kind == "input") {
        return std::make_shared<TextInput>();
    }
    if (kind == "list") {
        return std::make_shared<List>();
    }
    // Any other kind becomes a group, so a misspelt one raises no error here.
    return std::make_shared<Group>();
}

Controller& controllerOf(const Component& component, const Properties& rule) {
    return component.controller(rule.get<std::string>("controller"));
}

void followPages(const Component& component, Object& child, const Properties& design) {
    const auto showRules = design.list("pages");
    for (const Properties& rule : showRules) {
        // A change in one controller tests all the rules again, as the child shows only when each
        // of them holds. With pages {0, 1} for one controller and {2} for another, pages 1 and 2
        // show it, and 1 and 0 do not. The rules are captured by value because the observer
        // outlives this call.
        controllerOf(component, rule).observe([&component, &child, showRules](int) {
            child.setOnPage(std::all_of(showRules.begin(), showRules.end(), [&](const auto& each) {
                const auto pages = each.template get<std::vector<int>>("pages");
                const int page = controllerOf(component, each).page();
                return std::find(pages.begin(), pages.end(), page) != pages.end();
            }));
        });
    }
    for (const Properties& rule : design.list("byPage")) {
        // There must be a look for each page, as at throws for a page beyond the list.
        controllerOf(component, rule).observe([&child, looks = rule.list("looks")](int page) {
            child.apply(looks.at(static_cast<std::size_t>(page)));
        });
    }
}

void setUp(Component& component, Object& child, const Properties& design) {
    child.apply(design);
    for (const Properties& change : design.list("set")) {
        // Changes to inner parts come after the child's own look. They need a child that is a
        // component, or the cast throws, and a path that names an existing part.
        dynamic_cast<Component&>(child).findChild(change.get<std::string>("path"))->apply(change);
    }
    if (design.find<bool>("stretch").value_or(false)) {
        child.addSizeRelation(component);
    }
    followPages(component, child, design);
}

}  // namespace

void Builder::build(Component& component, const Properties& design) {
    component.itemName_ = design.get<std::string>("item");
    // Made before apply, which looks controllers up by name to set their starting pages.
    for (const Properties& controller : design.list("controllers")) {
        component.controllers_.push_back(std::make_unique<Controller>(
            controller.get<std::string>("name"), controller.get<int>("pages"),
            controller.get<int>("start")));
    }
    component.apply(design);

    const auto children = design.list("children");
    for (const Properties& child : children) {
        // Kept in the order of the design, whatever place the sorting order gives the child, so
        // that an index pairs object and design below.
        Object& object = *component.designedChildren_.emplace_back(makeObject(child));
        component.addChild(object);
        setUp(component, object, child);
    }
    for (const Properties& scenery : design.list("scenery")) {
        const auto object = makeObject(scenery);
        const auto above = scenery.find<std::string>("above");
        // Follows the children, since "above" is looked up among them; without it the piece is
        // drawn behind them all.
        component.addScenery(object, above ? component.findChild(*above) : nullptr);
        setUp(component, *object, scenery);
    }
    // A second pass, because a group may name members that come after it in the list.
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (auto* group = dynamic_cast<Group*>(component.designedChildren_[index].get())) {
            for (const auto& member : children[index].get<std::vector<std::string>>("group")) {
                group->addMember(*component.findChild(member));
            }
        }
    }
    for (const Properties& transition : design.list("transitions")) {
        component.transitions_.push_back(std::make_unique<Transition>(component, transition));
    }
    component.bind();
    // Only now, so that the binding sees the children in their designed order.
    if (const auto order = design.find<std::vector<std::string>>("drawingOrder")) {
        component.drawInOrder(*order);
    }
    if (const auto name = design.find<std::string>("autoPlay")) {
        component.transition(*name).setAutoPlay(1, 0);
    }
}

}  // namespace ui
