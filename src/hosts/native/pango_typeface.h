#pragma once

#include <map>
#include <memory>
#include <string>

#include "hosts/native/folder_resources.h"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier): Cairo's own name

namespace native {

// The packed pair of typefaces, with the machine's own behind them for whatever a player types.
class PangoTypeface final : public engine::Typesetter {
public:
    explicit PangoTypeface(const FolderResources& resources);
    ~PangoTypeface() override;

    float widthOf(const std::string& line) override;
    // Adds the line's outline to the path, at font size 1, with its baseline starting at (0, 0).
    void trace(cairo_t* cairo, const std::string& line);

private:
    struct Shaper;
    std::unique_ptr<Shaper> shaper_;
    std::map<std::string, float> widths_;
};

}  // namespace native
