/*
 * Finds out where a right-to-left text breaks by letting the target widget wrap it, then writes
 * the text back with those breaks fixed as newlines. The free `FixTextForUI` does the work for
 * both the converter component and `ArabicText`. The widget is measuring tool and output at once,
 * so its earlier content is lost and its width and font must be final before the call.
 */
#include "game/ui/ArabicTextConverter.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf.h"
#include "engine/widgets/TextWidget.h"

namespace game {

namespace {

// Returns at least one part, even for an empty text, and keeps empty parts: "a  b" split at blanks
// gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char ch : text) {
        if (ch == separator)
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

/// The words of a text (split at every single blank, empty words kept) in reverse order.
std::string ReverseWords(const std::string& text) {
    std::vector<std::string> words = Split(text, ' ');
    std::reverse(words.begin(), words.end());
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) out += (i ? " " : "") + words[i];
    return out;
}

// A text of nothing but blanks gives an empty string.
std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

void FixTextForUI(engine::TextWidget& widget, const std::string& source, bool showTashkeel,
                  bool useHinduNumbers) {
    if (source.empty()) {
        widget.SetText("");
        return;
    }
    std::string shaped =
        engine::text::ShapeArabic(source, {.vowelMarks = showTashkeel, .hinduDigits = useHinduNumbers});
    // Carriage returns go before the split, so "\r\n" ends a paragraph just as "\n" does.
    shaped.erase(std::remove(shaped.begin(), shaped.end(), '\r'), shaped.end());
    widget.SetText("");
    std::string result;
    for (const std::string& paragraph : Split(shaped, '\n')) {
        const std::string reversed = ReverseWords(paragraph);
        widget.SetText(reversed);
        // The widget's lines count in UTF-16 units; find the bytes where each line starts.
        const engine::text::DecodedText decoded = engine::text::DecodeUtf8(reversed);
        // Gives the byte offset of the first character at or after a UTF-16 position, or the end
        // of the text when there is none. The two counts differ for Arabic letters, which take one
        // UTF-16 unit but several bytes.
        const auto byteAt = [&](std::size_t utf16) -> std::size_t {
            for (std::size_t i = 0; i < decoded.utf16Offsets.size(); ++i)
                if (decoded.utf16Offsets[i] >= utf16) return decoded.byteOffsets[i];
            return reversed.size();
        };
        const auto& lines = widget.lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::size_t from = byteAt(lines[i].firstCharacter);
            const std::size_t to =
                i + 1 < lines.size() ? byteAt(lines[i + 1].firstCharacter) : reversed.size();
            // A shaped paragraph "a b c d" is laid out as "d c b a". If it wraps after "c", the
            // lines "d c " and "b a" turn back into "c d" and "a b"; `Trim` removes the blank left
            // at the break.
            result += Trim(ReverseWords(reversed.substr(from, to - from))) + "\n";
        }
    }
    while (!result.empty() && result.back() == '\n') result.pop_back();
    widget.SetText(result);
}

void ArabicTextConverter::Created() {
    txt = object().TryGet<engine::TextWidget>();
}

void ArabicTextConverter::FixTextForUI() {
    if (!txt) return;
    game::FixTextForUI(*txt, Text, ShowTashkeel, UseHinduNumbers);
}

}  // namespace game
