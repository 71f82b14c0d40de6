/*
 * Converts between UTF-8 bytes and code points. Decoding walks the string once: ReadOne checks and
 * measures the sequence at the current byte, and DecodeUtf8 records the code point with its byte
 * and UTF-16 positions, keeping the three arrays the same length. AppendUtf8 goes the other way,
 * one code point at a time.
 */
#include "engine/text/Utf.h"

namespace engine::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

/// Reads one code point at `i`; returns its length in bytes, or 0 when the bytes there are malformed.
std::size_t ReadOne(const std::string& s, std::size_t i, char32_t& cp) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t min = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    if ((c & 0xE0) == 0xC0) {
        // The smallest value that needs this length, checked at the end: C1 81 gives 0x41, below
        // 0x80, and is refused.
        len = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to s[i + len - 1]; a sequence cut off by the
    // string's end counts as malformed.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(b)) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not text.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

DecodedText DecodeUtf8(const std::string& utf8) {
    DecodedText out;
    out.codePoints.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        std::size_t len = ReadOne(utf8, i, cp);
        // Skips only the bad byte, so a valid character after it survives: E2 82 41 gives U+FFFD,
        // U+FFFD, "A".
        if (len == 0) cp = kReplacement, len = 1;
        out.codePoints.push_back(cp);
        out.byteOffsets.push_back(static_cast<std::uint32_t>(i));
        // Stored before the length grows, so it is where this character starts.
        out.utf16Offsets.push_back(out.utf16Length);
        out.utf16Length += cp >= 0x10000 ? 2 : 1;
        i += len;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine::text
