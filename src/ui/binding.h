#pragma once

#include <memory>

#include "ui/component.h"

namespace ui {

// Builds a package's item; null when there is none of that name.
Component* createObject(const char* package, const char* item);

// What the toolkit needs of a class that is registered for a package item.
//
// The packer's classes need nothing more. A hand-written class ends its source file with
//     template struct ui::Binding<UI_Name>;
// so that the generated code can build it without seeing it.
template <class T>
struct Binding {
    static std::unique_ptr<Component> construct();
    static T* cast(Object* object);
    static void forgetInstance();
};

template <class T>
std::unique_ptr<Component> Binding<T>::construct() {
    std::unique_ptr<Component> component(T::Instance = new T);
    return component;
}

template <class T>
T* Binding<T>::cast(Object* object) {
    return object ? &dynamic_cast<T&>(*object) : nullptr;
}

template <class T>
void Binding<T>::forgetInstance() {
    T::Instance = nullptr;
}

}  // namespace ui
