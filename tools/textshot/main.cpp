// textshot: lays out sample texts of every script the game speaks, draws them into a picture and saves it
// as a PNG, so that shaping, joining, marks and wrapping can be checked by eye. With --bench it also times
// layout, cold (first sight of each text) and warm (the same texts again).

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/text/TextLayout.h"
#include "engine/text/Utf.h"

namespace {

using engine::Image;
using engine::Vec2;
using namespace engine::text;

// The box is in canvas units and is multiplied by the scale only when drawn. The label is printed
// beside the sample and is also what --only searches.
struct Sample {
    const char* label;
    std::string text;
    Vec2 box;
    Style style;
};

struct Colour {
    std::uint8_t r, g, b;
};

constexpr float kIconBox = 64;
constexpr char32_t kIcons[] = {0xF09A, 0xF099, 0xF16D, 0xF167, 0xF0E0, 0xF013};  // social, mail, settings

constexpr Colour kBackground{28, 32, 44};
constexpr Colour kBoxOutline{70, 80, 110};
constexpr Colour kLineOutline{90, 60, 60};
constexpr Colour kInk{245, 245, 240};
constexpr Colour kLabelInk{150, 170, 210};

// Paints the half-open rectangle from (x0, y0) up to but not including (x1, y1), clipped to the
// picture. Callers may therefore pass corners outside the image, and an empty or inverted
// rectangle paints nothing. Pixels are replaced, not blended, and become opaque.
void Fill(Image& img, int x0, int y0, int x1, int y1, Colour c) {
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) {
            std::uint8_t* p = img.at(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
}

// The four edges are one pixel thick at any scale and lie inside the rectangle, hence the -1 at
// the right and bottom. A rectangle of no width still leaves a mark: with x0 = x1 = 10 the side
// edges fill columns 10 and 9, so an empty text line remains visible.
void Outline(Image& img, int x0, int y0, int x1, int y1, Colour c) {
    Fill(img, x0, y0, x1, y0 + 1, c);
    Fill(img, x0, y1 - 1, x1, y1, c);
    Fill(img, x0, y0, x0 + 1, y1, c);
    Fill(img, x1 - 1, y0, x1, y1, c);
}

/// How much of the pixel a glyph covers: the byte of a coverage page, or the alpha of a colour one.
float CoverageAt(const Image& atlas, int x, int y) {
    // The casts come before the multiplication so that the index isn't computed in int. In a page
    // 512 wide, pixel (3, 2) has index 1027: byte 1027 of a coverage page, or byte 4111 of a
    // colour one, the fourth of its four channels.
    const std::size_t pixel = std::size_t(y) * std::size_t(atlas.width) + std::size_t(x);
    return (atlas.coverage ? atlas.pixels[pixel] : atlas.pixels[pixel * 4 + 3]) / 255.0f;
}

/// Draws a layout's glyphs with their box's top left at (x, y) pixels; `scale` is pixels per canvas unit.
void Blit(Image& img, const Layout& layout, float x, float y, float scale, Colour ink) {
    const Image& atlas = *layout.atlas;
    for (const Glyph& g : layout.glyphs) {
        // Rounding outwards visits each pixel the glyph touches, even in part. The loops below
        // clip that range to the picture.
        const int x0 = int(std::floor(x + g.min.x * scale)), y0 = int(std::floor(y + g.min.y * scale));
        const int x1 = int(std::ceil(x + g.max.x * scale)), y1 = int(std::ceil(y + g.max.y * scale));
        for (int py = std::max(0, y0); py < std::min(img.height, y1); ++py)
            for (int px = std::max(0, x0); px < std::min(img.width, x1); ++px) {
                // s and t say how far across the glyph the centre of the pixel lies. Because the
                // range was rounded outwards, they can fall slightly outside 0 to 1: a glyph from
                // 10.3 to 14.3 covers pixels 10 to 14, where s runs from 0.05 to 1.05.
                const float s = ((px + 0.5f) - (x + g.min.x * scale)) / ((g.max.x - g.min.x) * scale);
                const float t = ((py + 0.5f) - (y + g.min.y * scale)) / ((g.max.y - g.min.y) * scale);
                // The nearest atlas pixel is taken, without smoothing. The clamp keeps the index
                // inside the page for the overshooting s and t of edge pixels.
                const int ax = std::clamp(int((g.uvMin.x + s * (g.uvMax.x - g.uvMin.x)) * atlas.width), 0,
                                          atlas.width - 1);
                const int ay = std::clamp(int((g.uvMin.y + t * (g.uvMax.y - g.uvMin.y)) * atlas.height), 0,
                                          atlas.height - 1);
                const float a = CoverageAt(atlas, ax, ay);
                std::uint8_t* p = img.at(px, py);
                // Moves each channel from the background towards the ink by the coverage: 28 under
                // an ink of 245 at coverage 0.5 becomes 136. Alpha is left as Fill set it. Only
                // coverage is read from the atlas, so glyphs of a colour page are drawn in the ink
                // colour too.
                p[0] = std::uint8_t(p[0] + (ink.r - p[0]) * a);
                p[1] = std::uint8_t(p[1] + (ink.g - p[1]) * a);
                p[2] = std::uint8_t(p[2] + (ink.b - p[2]) * a);
            }
    }
}

// Keeps empty parts, so "a  b" split at spaces gives "a", "" and "b", and an empty string gives
// one empty part. Comparing single bytes is enough for UTF-8 as long as the separator is ASCII,
// since such a byte never occurs inside a longer character.
std::vector<std::string> Split(const std::string& s, char separator) {
    std::vector<std::string> parts{{}};
    for (char c : s)
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    return parts;
}

// Reverses the order of the words but not the letters in them: "one two three" becomes "three two
// one". As Split keeps empty parts, runs of spaces survive and a second call restores the
// original, which RightToLeftForWidget depends on.
std::string ReverseWords(const std::string& s) {
    std::vector<std::string> words = Split(s, ' ');
    std::string out;
    for (auto it = words.rbegin(); it != words.rend(); ++it) out += (it == words.rbegin() ? "" : " ") + *it;
    return out;
}

// Strips spaces and tabs only, not newlines. Text that is blank throughout has to be caught first,
// because substr would throw when started at npos.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t"), last = s.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

/// The characters from UTF-16 unit `from` up to `to`, as a widget's line information counts them.
std::string SliceUtf16(const std::string& utf8, std::size_t from, std::size_t to) {
    const engine::text::DecodedText d = engine::text::DecodeUtf8(utf8);
    // Turns a UTF-16 position into a byte offset by finding the first character that starts at or
    // after it. In "éa" unit 1 maps to byte 2. A unit in the middle of a surrogate pair moves on
    // to the next character, and one past the end gives the size of the string.
    auto byteAt = [&](std::size_t unit) {
        for (std::size_t i = 0; i < d.codePoints.size(); ++i)
            if (d.utf16Offsets[i] >= unit) return std::size_t(d.byteOffsets[i]);
        return utf8.size();
    };
    // Needs from <= to; otherwise the unsigned difference wraps and the slice runs to the end of
    // the text.
    const std::size_t a = byteAt(from), b = byteAt(to);
    return utf8.substr(a, b - a);
}

/// What the interface does with a right-to-left text for a widget that only draws left to right: shape it,
/// let the widget wrap each paragraph with its words reversed, then turn each wrapped line's words back, so
/// that the first words of the paragraph stand on the first line.
std::string RightToLeftForWidget(const std::string& text, float width, const Style& style) {
    std::string result;
    // The whole text is shaped first and cut into paragraphs afterwards, so words are reversed
    // only within their own paragraph.
    for (const std::string& paragraph : Split(ShapeArabic(text, {}), '\n')) {
        const std::string reversed = ReverseWords(paragraph);
        // Only the line starts of this layout are used; its glyphs are never drawn. The width and
        // style must match those the result is later shown with, or the widget would wrap the
        // finished lines again.
        const Layout layout = Engine::Instance().LayoutText(reversed, {width, 1000}, style);
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            // A line ends where the next one starts. The last has no successor and gets the
            // largest position, which SliceUtf16 turns into the end of the string.
            const std::size_t end =
                i + 1 < layout.lines.size() ? layout.lines[i + 1].firstCharacter : std::size_t(-1);
            // Take a shaped paragraph "d c b a", read from the right. Reversed it is "a b c d",
            // which may wrap as "a b " and "c d"; turned back, the lines are "b a" and "d c", with
            // the first words on top. The space left at the break moves to the front in the
            // reversal, and Trim removes it.
            result += Trim(ReverseWords(SliceUtf16(reversed, layout.lines[i].firstCharacter, end))) + "\n";
        }
    }
    while (!result.empty() && result.back() == '\n') result.pop_back();
    return result;
}

// Builds the list anew on each call. This isn't plain data: the widget sample lays out text
// through the Engine while the list is being made.
std::vector<Sample> Samples() {
    // Three samples share this text, so that its unshaped, shaped and widget forms can be compared
    // in one picture.
    const std::string arabic = "مرحبا بكم في اللعبة، لقد جمعت 25 نقطة من الطاقة!";
    const std::string persian =
        "پیکربندی بازی: گچ، ژاله و کتاب‌های یک کودک ۱۲۳";
    // visualOrder is set on exactly those samples whose text has been through ShapeArabic; the
    // others are passed in logical order. No box may be wider than 560, the width main reserves
    // for the sample column.
    return {
        {"Latin",
         "The quick brown fox jumps. Ärger, Straße, façade, İstanbul, Żółć, Příliš — 4.9 × 8",
         {560, 130},
         Style{.fontSize = 30, .align = Align::UpperLeft}},
        {"Greek / Cyrillic",
         "Ρυθμίσεις επιπέδου · Настройки уровня · Ελάτε!",
         {560, 100},
         Style{.fontSize = 30, .align = Align::MiddleCenter, .bold = true}},
        {"Arabic (logical)",
         arabic + " Halvane 2.0",
         {560, 90},
         Style{.fontSize = 30, .align = Align::UpperRight}},
        {"Arabic (shaped)",
         ShapeArabic(arabic, {.hinduDigits = true}),
         {560, 90},
         Style{.fontSize = 30, .align = Align::MiddleRight, .visualOrder = true}},
        {"Arabic (widget)",
         RightToLeftForWidget(arabic + "\nسلام", 420,
                              Style{.fontSize = 30, .align = Align::UpperRight, .visualOrder = true}),
         {420, 130},
         Style{.fontSize = 30, .align = Align::UpperRight, .visualOrder = true}},
        {"Arabic (marks)",
         ShapeArabic("بِسْمِ ٱللَّٰهِ ٱلرَّحْمَٰنِ", {.vowelMarks = true}),
         {560, 60},
         Style{.fontSize = 34, .align = Align::MiddleRight, .visualOrder = true}},
        {"Persian (shaped)",
         ShapeArabic(persian, {}),
         {560, 90},
         Style{.fontSize = 30, .align = Align::MiddleRight, .visualOrder = true}},
        {"Hindi",
         "क्षमा करें, स्तर पूरा हुआ। कृपया पुनः प्रयास करें — श्री त्र ज्ञ",
         {560, 90},
         Style{.fontSize = 30, .align = Align::UpperLeft}},
        {"Thai",
         "การตั้งค่าเกมและระดับพลังงานของตัวละครที่น่าสนใจ กรุณาลองใหม่อีกครั้ง",
         {360, 135},
         Style{.fontSize = 30, .align = Align::UpperLeft}},
        {"Chinese",
         "設定與等級：能量已滿。請前往下一個關卡，繼續你的旅程！",
         {360, 135},
         Style{.fontSize = 30, .align = Align::UpperCenter}},
        {"Japanese",
         "エネルギーが満タンになりました。次のレベルへ進みましょう。",
         {360, 135},
         Style{.fontSize = 30, .align = Align::UpperLeft}},
        {"Korean",
         "설정 및 레벨 — 에너지가 가득 찼습니다.",
         {560, 50},
         Style{.fontSize = 30, .align = Align::LowerLeft, .bold = true}},
    };
}

// The order of the measurements matters: the cold pass must come first, since it fills the caches
// that the later ones reuse. rounds must be above zero because it is used as a divisor; main calls
// this only in that case.
void Bench(Engine& engine, int rounds) {
    const std::vector<Sample> samples = Samples();
    using Clock = std::chrono::steady_clock;
    // The two parts of scale are unrelated: x is the pixel scale and y multiplies the box. {1,
    // 0.8} keeps the pixel scale at 1 and shrinks a box of 560 x 130 to 448 x 104. The result is
    // the mean time per text and the glyph count of one round.
    auto time = [&](Vec2 scale) {
        const auto t0 = Clock::now();
        std::size_t glyphs = 0;
        for (int r = 0; r < rounds; ++r)
            for (const Sample& s : samples) {
                Style st = s.style;
                st.pixelScale = scale.x;
                glyphs += engine.LayoutText(s.text, s.box * scale.y, st).glyphs.size();
            }
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        return std::pair{us / (rounds * double(samples.size())), glyphs / rounds};
    };
    // First sight of each text at a new size: fonts open, runs shape, glyphs rasterise.
    const auto t0 = Clock::now();
    for (const Sample& s : samples) engine.LayoutText(s.text, s.box, s.style);
    const double coldMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    // The same texts at a new pixel scale: shaped runs are reused, every glyph is rasterised again.
    const auto t1 = Clock::now();
    for (const Sample& s : samples) {
        Style st = s.style;
        // This must be a scale not laid out earlier in the run, or glyphs already rasterised would
        // be reused and the figure would mean nothing.
        st.pixelScale = 2.5f;
        engine.LayoutText(s.text, s.box, st);
    }
    const double rasterMs = std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
    const auto [warmUs, glyphs] = time({1, 1});
    // Boxes of another width: runs are cached but every line is wrapped again.
    const auto [rewrapUs, glyphs2] = time({1, 0.8f});
    std::printf("cold, all %zu samples: %.1f ms\n", samples.size(), coldMs);
    std::printf("new pixel scale, all samples: %.1f ms\n", rasterMs);
    std::printf("warm: %.1f us per text (%zu glyphs a round)\n", warmUs, glyphs);
    std::printf("narrower boxes: %.1f us per text (%zu glyphs a round)\n", rewrapUs, glyphs2);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws sample texts of every script into a PNG"};
    std::string out = "build/shots/text-test.png";
    float scale = 1.0f;
    int bench = 0;
    std::string only, text;
    float size = 30;
    app.add_option("-o,--out", out, "PNG to write");
    app.add_option("-s,--scale", scale, "pixels per canvas unit");
    app.add_option("--bench", bench, "time this many rounds of layout");
    app.add_option("--text", text, "draw this text instead of the samples");
    app.add_option("--size", size, "font size of --text");
    app.add_option("--only", only, "draw only the samples whose label contains this");
    CLI11_PARSE(app, argc, argv);

    Engine& engine = Engine::Instance();
    // Benchmarking replaces drawing: no PNG is written, and --text and --only have no effect.
    if (bench > 0) {
        Bench(engine, bench);
        return 0;
    }

    std::vector<Sample> samples = Samples();
    // The box grows with the font, three times its size in height, so size 30 gives 560 x 90. The
    // replacement is labelled "Text" and still has to pass the --only filter below.
    if (!text.empty())
        samples = {{"Text", text, {560, size * 3}, Style{.fontSize = size, .align = Align::MiddleCenter}}};
    // The search is case-sensitive: "Arabic" keeps four samples, "arabic" none. With --only left
    // out, the empty string is found in each label and nothing is removed.
    std::erase_if(samples,
                  [&](const Sample& s) { return std::string(s.label).find(only) == std::string::npos; });
    const float margin = 16, labelWidth = 170;
    float height = margin;
    // Has to add up the same steps by which y advances while drawing, or the last rows would be
    // cut off. One --text sample at size 30 needs 16 + 90 + 16 = 122, and the icon row adds 80.
    for (const Sample& s : samples) height += s.box.y + margin;
    const bool icons = only.empty() || std::string("Icons").find(only) != std::string::npos;
    if (icons) height += kIconBox + margin;
    // Measurements up to here are in canvas units and become pixels now. The width is 170 + 560 +
    // 32 = 762, so a scale of 2 gives 1524 pixels.
    auto img = Image::Make(int((labelWidth + 560 + 2 * margin) * scale), int(height * scale));
    Fill(*img, 0, 0, img->width, img->height, kBackground);

    float y = margin;
    // Collects missing glyphs over all the samples for the exit code. Labels and icons don't count
    // towards it.
    bool missing = false;
    for (const Sample& s : samples) {
        Style style = s.style;
        // The pixel scale affects how glyphs are rasterised, while the layout's coordinates stay
        // in canvas units. That is why Outline and Blit still need scale applied to them.
        style.pixelScale = scale;
        const Layout layout = engine.LayoutText(s.text, s.box, style);
        missing = missing || layout.missingGlyphs;
        const float x = labelWidth + margin;
        // The outlines go in before the glyphs, so the ink blends over them and they can't hide
        // any part of the text.
        Outline(*img, int(x * scale), int(y * scale), int((x + s.box.x) * scale), int((y + s.box.y) * scale),
                kBoxOutline);
        for (const Line& line : layout.lines)
            Outline(*img, int((x + line.left) * scale), int((y + line.top) * scale),
                    int((x + line.left + line.width) * scale), int((y + line.top + line.height) * scale),
                    kLineOutline);
        Blit(*img, layout, x * scale, y * scale, scale, kInk);
        Style labelStyle{.fontSize = 16, .align = Align::UpperLeft};
        labelStyle.pixelScale = scale;
        // The label starts at 16 and is 154 wide, so it ends at 170 and leaves a margin before the
        // sample box at 186.
        const Layout label = engine.LayoutText(s.label, {labelWidth - margin, s.box.y}, labelStyle);
        Blit(*img, label, margin * scale, y * scale, scale, kLabelInk);
        std::printf("%-18s %zu lines, %zu glyphs, size %.0f x %.0f%s\n", s.label, layout.lines.size(),
                    layout.glyphs.size(), layout.size.x, layout.size.y,
                    layout.missingGlyphs ? ", MISSING" : "");
        y += s.box.y + margin;
    }
    if (icons) {
        // The social icons of the contact panel, each centred in its own square.
        float x = labelWidth + margin;
        for (char32_t icon : kIcons) {
            Style style{.fontSize = 40, .align = Align::MiddleCenter};
            style.pixelScale = scale;
            const Layout layout = engine.LayoutIcon(icon, {kIconBox, kIconBox}, style);
            Outline(*img, int(x * scale), int(y * scale), int((x + kIconBox) * scale),
                    int((y + kIconBox) * scale), kBoxOutline);
            Blit(*img, layout, x * scale, y * scale, scale, kInk);
            // Each square advances x by 64 + 16 = 80, so the six icons take 464 units and fit
            // within the 560 of the sample column.
            x += kIconBox + margin;
        }
        Style labelStyle{.fontSize = 16, .align = Align::UpperLeft};
        labelStyle.pixelScale = scale;
        Blit(*img, engine.LayoutText("Icons", {labelWidth, kIconBox}, labelStyle), margin * scale, y * scale,
             scale, kLabelInk);
    }

    std::filesystem::create_directories(std::filesystem::path(out).parent_path());
    // The last argument is the length of a row in bytes, four per pixel with no padding between
    // rows. The function returns 0 on failure.
    if (!stbi_write_png(out.c_str(), img->width, img->height, 4, img->pixels.data(), img->width * 4)) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s\n", out.c_str());
    // The picture is complete even when 2 is returned: that code reports that some sample lacked a
    // glyph, while 1 means the PNG could not be written.
    return missing ? 2 : 0;
}
