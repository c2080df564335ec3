/*
 * Builds components from the items of loaded packages. addPackage() indexes the items by URL and
 * by package and item name; registerClass() then links a class to an item already indexed, so
 * packages come first. Creating looks up the item, constructs its registered class or a base kind,
 * and lets Builder fill it in.
 */
#include "ui/library.h"

#include "engine/engine.h"
#include "ui/binding.h"
#include "ui/builder.h"
#include "ui/button.h"
#include "ui/slider.h"
#include "ui/stage.h"

namespace ui {
namespace {

// For an item without a registered class.
std::unique_ptr<Component> constructBase(const std::string& base) {
    if (base == "button") {
        return std::make_unique<Button>();
    }
    if (base == "slider") {
        return std::make_unique<Slider>();
    }
    if (base == "progress bar") {
        return std::make_unique<ProgressBar>();
    }
    return std::make_unique<Component>();
}

}  // namespace

Component* createObject(const char* package, const char* item) {
    return stage().library.create(package, item);
}

// Runs while the items still hold their newest objects, since members are destroyed after this
// body.
Library::~Library() {
    for (const ClassEntry& entry : classes_) {
        entry.forgetInstance();
    }
}

void Library::addPackage(const std::string& name, Language language) {
    const auto text = engine::current().host.resources.read(name + ".json");
    if (!text) {
        throw std::runtime_error("the package \"" + name + "\" is missing");
    }
    try {
        packages_.emplace_back(*text, language == Language::English ? "en" : "zh");
        for (const Properties& design : packages_.back().root().list("items")) {
            const auto url = design.get<std::string>("url");
            // A repeated URL keeps its first item, while a repeated path below takes the last URL.
            itemsByUrl_.emplace(url, Item{design});
            urlsByPath_[name + '/' + design.get<std::string>("item")] = url;
        }
    } catch (const std::exception& error) {
        throw std::runtime_error("the package \"" + name + "\" is damaged: " + error.what());
    }
}

void Library::registerClass(const ClassEntry& entry) {
    const auto item = itemsByUrl_.find(entry.url);
    if (item == itemsByUrl_.end()) {
        throw std::runtime_error(std::string("the package has no item for ") + entry.className);
    }
    // The index that push_back is about to give the entry. If an item is registered twice, the
    // later class wins.
    item->second.classIndex = static_cast<int>(classes_.size());
    classes_.push_back(entry);
}

Component* Library::create(const std::string& package, const std::string& item) {
    const auto url = urlsByPath_.find(package + '/' + item);
    return url == urlsByPath_.end() ? nullptr : createFromUrl(url->second);
}

Component* Library::createFromUrl(const std::string& url) {
    const auto found = itemsByUrl_.find(url);
    if (found == itemsByUrl_.end()) {
        return nullptr;
    }
    Item& item = found->second;
    const std::shared_ptr<Component> component =
        item.classIndex < 0 ? constructBase(item.design.find<std::string>("base").value_or(""))
                            : classes_[static_cast<std::size_t>(item.classIndex)].construct();
    stage().hold(component);
    // Gives up the library's reference to the item's previous object. Set before the build, so the
    // component is already held while it is filled in.
    item.newest = component;
    Builder::build(*component, item.design);
    return component.get();
}

}  // namespace ui
