/*
 * Runs the game's frames on the page and repaints only what changed. A draw goes first to a
 * Rehearsal and, once all pictures are decoded, to the real canvas, limited to the area that
 * differs from the frame shown last. Readings from the sensor and keyboard requests pass through
 * here too.
 */
#include "hosts/web/web_host.h"

#include <utility>

#include "flow/main_layer.h"
#include "hosts/web/page.h"
#include "hosts/web/page_canvas.h"
#include "ui/stage.h"
#include "ui/text_input.h"

namespace web {

// The engine borrows these members, so launch_ must stay declared after them: it is then built
// last and destroyed first.
WebHost::WebHost(const Settings& settings, std::uint32_t randomSeed)
    : shell_(settings.english),
      launch_({clock_, storage_, resources_, speaker_, typesetter_, *this, log_, randomSeed},
              settings) {}

void WebHost::frame() {
    shell_.frame();
    if (const ui::TextInput* input = ui::stage().focus()) {
        // The game may have cut the text short, or cleared it.
        page_correct_keyboard(input->text().c_str());
    }
    // Until the title page is up, the page's loading indicator is all there is to see.
    if (launch_.engine().needsRedraw() && (showsStage_ || UI_MainLayer::Instance)) {
        draw();
    }
}

void WebHost::fit(engine::Vec2 size, bool showsStrip) {
    size_ = size;
    // Without a frame to compare with, the next draw paints the whole canvas.
    shown_.reset();
    shell_.fit({{}, size}, showsStrip);
}

void WebHost::sense(engine::Acceleration reading, double seconds) {
    engine::Input& input = launch_.engine().input;
    input.acceleration = reading;
    // Between poses, or during a jolt, the last orientation stays.
    input.orientation = poses_.read(reading, seconds).value_or(input.orientation);
}

void WebHost::open(engine::Rect field, const std::string& text) {
    // The engine gives the field in its own units, and the view turns it into canvas pixels.
    const engine::Rect box = shell_.view().boundsOf(field);
    page_open_keyboard(box.origin.x, box.origin.y, box.size.x, box.size.y, text.c_str());
}

void WebHost::close() {
    page_close_keyboard();
}

void WebHost::draw() {
    Rehearsal rehearsal;
    shell_.draw(rehearsal);
    if (!rehearsal.hasEveryPicture()) {
        // The canvas keeps the old frame, and asking again makes a later frame retry.
        launch_.engine().requestRedraw();
        return;
    }
    const engine::Rect area = shown_ ? rehearsal.changeFrom(*shown_) : engine::Rect{{}, size_};
    // Only after the comparison may the new record replace the old one.
    shown_ = std::move(rehearsal);
    PageCanvas canvas(area, shell_.view().a, engine::surround);
    shell_.draw(canvas);
    // True from the first completed draw on, so the page is told once.
    if (!std::exchange(showsStage_, true)) {
        page_show_stage();
    }
}

}  // namespace web
