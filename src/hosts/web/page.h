#pragma once

#include <cstdint>

// What the page does for the game; imports.js leads each call to a module in page/.
// A colour is 0xRRGGBBAA. A call that gives a text returns its length in bytes, or -1 when there
// is none, and page_take_text then copies it.
extern "C" {

void page_take_text(char* into);

int page_read_resource(const char* path);
int page_read_stored(const char* name);
int page_stored_size(const char* name);
// These tell whether they succeeded.
bool page_write_stored(const char* name, const char* text);
bool page_append_stored(const char* name, const char* text);
bool page_rename_stored(const char* name, const char* newName);

void page_play_clip(const char* clip);
void page_set_music(bool playing);

// The field is in the canvas's pixels.
void page_open_keyboard(float x, float y, float width, float height, const char* text);
void page_correct_keyboard(const char* text);
void page_close_keyboard();

void page_log(int level, const char* line);
void page_fail(const char* reason);
void page_show_stage();

// Starts to decode the picture, and tells whether it can be drawn yet.
bool page_prepare_picture(const char* file);
float page_text_width(const char* line);

void page_begin_frame(std::uint32_t background);
void page_end_frame();
// For the calls that follow.
void page_set_paint(float a, float b, float c, float d, float tx, float ty, float alpha);
void page_draw_picture(const char* file, float width, float height, float detail, bool greyed);
void page_trace_box(float x, float y, float width, float height, float cornerRadius);
void page_trace_ellipse(float x, float y, float width, float height);
void page_fill(std::uint32_t color);
void page_stroke(std::uint32_t color, float width);
void page_draw_text(const char* line, float x, float y, float fontSize, std::uint32_t color);
// To what was traced last.
void page_push_clip();
void page_pop_clip();
}
