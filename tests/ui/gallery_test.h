/*
 * Gives toolkit tests a running engine with the gallery on its stage. The Rig base is built first,
 * since `run` needs its host. The constructor then loads the package, binds its classes, and
 * creates and shows the gallery.
 */
#pragma once

#include <gmock/gmock.h>

#include "design/Gallery.h"
#include "design/WidgetsBinder.h"
#include "playtest/rig.h"

using engine::Vec2;

namespace engine {
// GoogleTest finds this by the argument's namespace, so it has to stand beside Vec2.
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << point.x << ',' << point.y;
}
}  // namespace engine

// The toolkit alone, showing the fixture package's gallery.
class GalleryTest : public testing::Test, public playtest::Rig {
protected:
    GalleryTest() : Rig({.packageFolder = "fixture"}) {
        run.scene.add<ui::Stage>().library.addPackage("Widgets", ui::Language::English);
        WidgetsBinder::BindAll();
        gallery = UI_Gallery::CreateInstance();
        gallery->ShowUI();
        frame();
    }

    // A handler that writes the word into `heard`.
    ui::Action note(const std::string& word) {
        return [this, word] { heard += heard.empty() ? word : ' ' + word; };
    }
    // Empties `heard`, so the next check sees only later words.
    std::string takeHeard() { return std::exchange(heard, ""); }
    static Vec2 middleOf(const ui::Object* object) { return object->boundsOnRoot().centre(); }

    engine::Engine run{host(), engine::Platform::Other};
    UI_Gallery* gallery;
    std::string heard;
};
