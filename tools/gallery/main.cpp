// Shows every widget of the toolkit in a window, from the tests' fixture package.
#include <iostream>

#include "engine/engine.h"
#include "hosts/desktop/desktop_host.h"
#include "ui/list.h"
#include "ui/stage.h"
#include "ui/text.h"

int main() try {
    // Nothing is stored, so the folder is never made.
    desktop::DesktopHost desktop("fixture", "gallery-save", true);
    engine::Engine engine(desktop.host(), engine::Platform::Other);
    engine.targetFrameRate = 60;
    ui::Library& library = engine.scene.add<ui::Stage>().library;
    library.addPackage("Widgets", ui::Language::English);

    ui::Component& gallery = *library.create("Widgets", "Gallery");
    gallery.ShowUI();
    gallery.findChild("piece")->setDraggable(true);
    auto& list = dynamic_cast<ui::List&>(*gallery.findChild("list"));
    list.itemRenderer = [](int index, ui::Component& item) {
        dynamic_cast<ui::Text&>(*item.findChild("label")).setText(std::to_string(index + 1));
    };
    list.setItemCount(30);
    gallery.findChild("button")->onClick.set([&] { gallery.transition("hop").play(); });

    desktop.run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
}
