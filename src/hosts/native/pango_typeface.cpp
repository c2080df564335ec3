/*
 * Measures lines of text and traces their outlines with Pango, in units of one font size. Both go
 * through Shaper, which lays a line out at a fixed size; the result is then scaled. The packed
 * fonts are tried first, and a second layout that adds the system's fonts is made once a line has
 * characters they lack. Widths are remembered by line, outlines are not.
 */
#include "hosts/native/pango_typeface.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <vector>

#include "hosts/native/handles.h"

namespace native {
namespace {

// Lines are shaped once at this size, unhinted, and scaled: they wrap alike at every size.
constexpr double shapingSize = 100;

using Layout = Handle<PangoLayout, g_object_unref>;

Layout makeLayout(const std::vector<std::string>& fontFiles, bool withSystemFonts) {
    // An empty configuration holds just the packed files added below, so the system's fonts cannot
    // take their place.
    const Handle<FcConfig, FcConfigDestroy> config(withSystemFonts ? FcInitLoadConfigAndFonts()
                                                                   : FcConfigCreate());
    for (const std::string& file : fontFiles) {
        FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()));
    }
    const Handle<PangoFontMap, g_object_unref> fonts(pango_cairo_font_map_new());
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.get()), config.get());

    const Handle<PangoContext, g_object_unref> context(pango_font_map_create_context(fonts.get()));
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    // Whole-pixel positions would make widths depend on the shaping size.
    pango_context_set_round_glyph_positions(context.get(), FALSE);

    const Handle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string("Fredoka SemiBold,Noto Sans SC, Semi-Bold"));
    // Pango counts in 1024ths, so 100 becomes 102400.
    pango_font_description_set_absolute_size(font.get(), shapingSize * PANGO_SCALE);
    Layout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    // The layout holds its own references to the context and fonts, so the handles here may let
    // go.
    return layout;
}

}  // namespace

struct PangoTypeface::Shaper {
    // Must stay above packed, whose initialiser reads it.
    std::vector<std::string> fontFiles;
    Layout packed = makeLayout(fontFiles, false);
    // Slow to set up, so left until a line needs it.
    Layout withSystemFonts{};

    // The line belongs to its layout and is valid only until the next call sets another text, so
    // use it at once.
    PangoLayoutLine* shape(const std::string& line) {
        PangoLayout* layout = packed.get();
        pango_layout_set_text(layout, line.c_str(), -1);
        if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
            if (!withSystemFonts) {
                withSystemFonts = makeLayout(fontFiles, true);
            }
            layout = withSystemFonts.get();
            pango_layout_set_text(layout, line.c_str(), -1);
        }
        return pango_layout_get_line_readonly(layout, 0);
    }
};

PangoTypeface::PangoTypeface(const FolderResources& resources)
    : shaper_(std::make_unique<Shaper>(
          Shaper{{resources.require("fonts/latin.ttf"), resources.require("fonts/chinese.ttf")}})) {
}

PangoTypeface::~PangoTypeface() = default;

float PangoTypeface::widthOf(const std::string& line) {
    const auto [entry, isNew] = widths_.try_emplace(line);
    if (isNew) {
        PangoRectangle extent;
        pango_layout_line_get_extents(shaper_->shape(line), nullptr, &extent);
        // A width of 256000 Pango units is 2.5 font sizes.
        entry->second = static_cast<float>(extent.width / (shapingSize * PANGO_SCALE));
    }
    return entry->second;
}

void PangoTypeface::trace(cairo_t* cairo, const std::string& line) {
    cairo_save(cairo);
    cairo_scale(cairo, 1 / shapingSize, 1 / shapingSize);
    // The line's baseline starts at the current point.
    cairo_move_to(cairo, 0, 0);
    pango_cairo_layout_line_path(cairo, shaper_->shape(line));
    // Undoes the scale but leaves the path for the caller to fill.
    cairo_restore(cairo);
}

}  // namespace native
