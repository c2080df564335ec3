/*
 * Hands out surfaces by key, making one only when its key is new or was dropped. Each use stamps
 * the entry with the frame counter, and the end of a frame drops the lowest stamps until the byte
 * total fits.
 */
#include "hosts/native/raster_cache.h"

#include <algorithm>

namespace native {

cairo_surface_t* RasterCache::get(const std::string& key,
                                  const std::function<Surface()>& rasterise) {
    Entry& entry = entries_[key];
    // If rasterise throws, the empty entry stays behind, and the next call for that key tries
    // again.
    if (!entry.surface) {
        entry.surface = rasterise();
        entry.bytes =
            static_cast<std::size_t>(cairo_image_surface_get_stride(entry.surface.get())) *
            static_cast<std::size_t>(cairo_image_surface_get_height(entry.surface.get()));
        bytes_ += entry.bytes;
    }
    entry.lastUsed = frame_;
    return entry.surface.get();
}

void RasterCache::endFrame(std::size_t budgetBytes) {
    while (bytes_ > budgetBytes) {
        const auto oldest = std::min_element(
            entries_.begin(), entries_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        // When even the oldest was used in this frame, all were, so the cache stays over budget.
        if (oldest->second.lastUsed == frame_) {
            break;
        }
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
    ++frame_;
}

}  // namespace native
