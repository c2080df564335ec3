#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace ui {

// A read-only view of one object in a packed design.
class Properties {
public:
    explicit Properties(const nlohmann::json& object) : object_(&object) {}

    // T is bool, int, float, double, std::string, Vec2, Color, Properties, or a vector of
    // int, std::string or Properties.
    template <class T>
    std::optional<T> find(const char* key) const;

    // Throws std::bad_optional_access when the key is absent.
    template <class T>
    T get(const char* key) const {
        return find<T>(key).value();
    }
    // Leaves the field alone when the key is absent.
    template <class T>
    void read(const char* key, T& field) const {
        field = find<T>(key).value_or(field);
    }
    std::vector<Properties> list(const char* key) const {
        return find<std::vector<Properties>>(key).value_or(std::vector<Properties>{});
    }

private:
    const nlohmann::json* object_;
};

// A parsed design, with every choice between languages made. Its views end with it.
class Document {
public:
    // Throws when the text is not JSON.
    Document(const std::string& text, const char* language);

    Properties root() const { return Properties(*root_); }

private:
    std::shared_ptr<nlohmann::json> root_;
};

}  // namespace ui
