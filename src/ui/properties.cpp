/*
 * Reads typed values out of a parsed JSON design. A document is parsed and its language choices
 * are settled in place before it hands out a view. A view is a pointer into that tree, and each
 * lookup converts a value when it is asked for.
 */
#include "ui/properties.h"

#include <nlohmann/json.hpp>

namespace ui {
namespace {

using nlohmann::json;

template <class T>
T convert(const json& value) {
    if constexpr (std::is_same_v<T, engine::Vec2>) {
        return {value.at(0).get<float>(), value.at(1).get<float>()};
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        const auto rgba = value.get<std::uint32_t>();
        // The low byte is split off: 0x11223344 becomes 0x112233 and 0x44.
        return engine::Color::rgb(rgba >> 8, static_cast<std::uint8_t>(rgba));
    } else if constexpr (std::is_same_v<T, Properties>) {
        return Properties(value);
    } else if constexpr (std::is_same_v<T, std::vector<Properties>>) {
        return T(value.begin(), value.end());
    } else {
        return value.get<T>();
    }
}

void chooseLanguage(json& value, const char* language) {
    // Any object that has the language as a key counts as a choice: for "en", {"en": "Yes", "de":
    // "Ja"} becomes "Yes". The chosen value is not searched further.
    if (value.is_object() && value.contains(language)) {
        json chosen = std::move(value[language]);
        value = std::move(chosen);
    } else if (value.is_structured()) {
        for (json& inner : value) {
            chooseLanguage(inner, language);
        }
    }
}

}  // namespace

template <class T>
std::optional<T> Properties::find(const char* key) const {
    const auto value = object_->find(key);
    // Only a missing key gives nullopt; a string where a number is wanted throws.
    return value == object_->end() ? std::nullopt : std::optional(convert<T>(*value));
}

// The template's body is visible only here, so a type without a line below fails to link.
template std::optional<bool> Properties::find(const char*) const;
template std::optional<int> Properties::find(const char*) const;
template std::optional<float> Properties::find(const char*) const;
template std::optional<double> Properties::find(const char*) const;
template std::optional<std::string> Properties::find(const char*) const;
template std::optional<engine::Vec2> Properties::find(const char*) const;
template std::optional<engine::Color> Properties::find(const char*) const;
template std::optional<Properties> Properties::find(const char*) const;
template std::optional<std::vector<int>> Properties::find(const char*) const;
template std::optional<std::vector<std::string>> Properties::find(const char*) const;
template std::optional<std::vector<Properties>> Properties::find(const char*) const;

Document::Document(const std::string& text, const char* language)
    : root_(std::make_shared<json>(json::parse(text))) {
    chooseLanguage(*root_, language);
}

}  // namespace ui
