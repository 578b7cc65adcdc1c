#include "packer/pictures/Glyphs.h"

#include <pango/pangocairo.h>

#include <map>
#include <mutex>
#include <stdexcept>

// The font libraries keep their caches until the process ends, in a form that the leak checker cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this name
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this name
extern "C" __attribute__((weak)) const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace kavo::packer {
namespace {

constexpr const char* kFaceFonts[] = {"WenQuanYi Micro Hei", "DejaVu Serif Bold", "DejaVu Sans Bold"};
constexpr const char* kEmojiFont = "Noto Color Emoji";
// The one size at which the emoji font holds its bitmaps.
constexpr double kEmojiFontSize = 109;
constexpr double kCapitalHeight = 0.73 * kOutlineFontSize;
constexpr double kWrapSlack = 1.2;

// Pango's objects may be used by one thread at a time.
std::mutex g_fontMutex;

PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_new());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        return made;
    }();
    return context;
}

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout layOut(const std::string& text, const char* font, double size) {
    Layout layout(pango_layout_new(sharedContext()), g_object_unref);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) throw std::runtime_error("no font can draw " + text);
    return layout;
}

PangoRectangle extentsOf(const Layout& layout) {
    PangoRectangle extents;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &extents);
    return extents;
}

double lastBaseline(const Layout& layout) {
    PangoLayoutIter* line = pango_layout_get_iter(layout.get());
    while (pango_layout_iter_next_line(line)) continue;
    const double baseline = pango_units_to_double(pango_layout_iter_get_baseline(line));
    pango_layout_iter_free(line);
    return baseline;
}

}  // namespace

TextOutline outlineOf(const std::string& text, Face face, Align align, int lines) {
    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    const std::lock_guard lock(g_fontMutex);
    const Layout layout = layOut(text, kFaceFonts[static_cast<int>(face)], kOutlineFontSize);
    pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(align)]);
    if (lines > 1) {
        pango_layout_set_width(layout.get(), pango_units_from_double(extentsOf(layout).width * kWrapSlack / lines));
    }

    // Cairo leaves out the glyphs that lie far off a surface, so this one has no bounds.
    static cairo_t* const scratch = cairo_create(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    cairo_new_path(scratch);
    pango_cairo_layout_path(scratch, layout.get());
    double left, right, unused;
    cairo_path_extents(scratch, &left, &unused, &right, &unused);
    const double top = pango_units_to_double(pango_layout_get_baseline(layout.get())) - kCapitalHeight;
    return {{cairo_copy_path(scratch), cairo_path_destroy}, {left, top, right - left, lastBaseline(layout) - top}};
}

const Image& emojiImage(const std::string& emoji) {
    static std::map<std::string, Image> images;
    const std::lock_guard lock(g_fontMutex);
    if (const auto known = images.find(emoji); known != images.end()) return known->second;

    const Layout layout = layOut(emoji, kEmojiFont, kEmojiFontSize);
    const PangoRectangle extents = extentsOf(layout);
    Image image(extents.width, extents.height);
    // A symbol that is no emoji comes from a text font, in this colour.
    cairo_set_source_rgb(image.context(), 1, 1, 1);
    pango_cairo_show_layout(image.context(), layout.get());
    return images.emplace(emoji, std::move(image)).first->second;
}

}  // namespace kavo::packer
