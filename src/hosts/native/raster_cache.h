#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <unordered_map>

#include "hosts/native/handles.h"

namespace native {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Cairo = Handle<cairo_t, cairo_destroy>;

// Pictures and lines of text as pixels. Over its budget it drops those unused for longest.
class RasterCache {
public:
    cairo_surface_t* get(const std::string& key, const std::function<Surface()>& rasterise);
    // Never drops what the frame that has just ended drew.
    void endFrame(std::size_t budgetBytes);

private:
    struct Entry {
        Surface surface;
        std::size_t bytes = 0;
        long lastUsed = 0;
    };

    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
};

}  // namespace native
