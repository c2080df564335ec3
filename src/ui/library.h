#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/properties.h"

namespace ui {

enum class Language { Chinese, English };

struct ClassEntry {
    const char* url;
    const char* className;
    std::unique_ptr<Component> (*construct)();
    void (*forgetInstance)();
};

// The packages that were added, and the classes registered for their items.
class Library {
public:
    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    // Throws std::runtime_error when the package is missing or damaged.
    void addPackage(const std::string& name, Language language);
    void registerClass(const ClassEntry& entry);

    // Null when there is no such item. Give it a parent in this frame.
    Component* create(const std::string& package, const std::string& item);
    Component* createFromUrl(const std::string& url);

    // In the order of registration.
    const std::vector<ClassEntry>& classes() const { return classes_; }

private:
    struct Item {
        Properties design;
        int classIndex = -1;
        // Keeps the class's Instance valid after it has been disposed.
        std::shared_ptr<Object> newest{};
    };

    std::vector<Document> packages_;
    std::map<std::string, Item> itemsByUrl_;
    std::map<std::string, std::string> urlsByPath_;
    std::vector<ClassEntry> classes_;
};

}  // namespace ui
