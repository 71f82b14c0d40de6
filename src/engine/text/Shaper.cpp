#include "engine/text/Shaper.h"

#include <hb.h>

namespace engine::text {

namespace {

// Interface texts repeat; a few thousand runs hold every text of a screen in several languages. Past that
// the cache starts again rather than tracking age, which costs one reshaping of what is on screen.
constexpr std::size_t kCachedRunLimit = 4096;

}  // namespace

Shaper::Shaper(FontSet& fonts) : fonts(fonts), buffer(hb_buffer_create()) {}

Shaper::~Shaper() {
    hb_buffer_destroy(buffer);
}

std::shared_ptr<const ShapedRun> Shaper::Shape(FontId font, const char32_t* text, std::size_t length,
                                               bool rightToLeft, std::uint32_t script) {
    Key key{font, rightToLeft, script, std::u32string(text, length)};
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text), static_cast<int>(length), 0,
                        static_cast<int>(length));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_from_iso15924_tag(script));
    hb_buffer_set_flags(buffer, hb_buffer_flags_t(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT |
                                                  HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES));
    hb_shape(fonts.Get(font).Shaper(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    auto run = std::make_shared<ShapedRun>();
    run->glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        run->glyphs.push_back({info[i].codepoint, info[i].cluster, float(pos[i].x_advance),
                               float(pos[i].x_offset), float(pos[i].y_offset)});

    if (cache.size() >= kCachedRunLimit) cache.clear();
    cache.emplace(std::move(key), run);
    return run;
}

}  // namespace engine::text
