#pragma once
/// UTF-8 decoding and encoding for the text module, with the offsets layout needs to report positions.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::text {

/// Code points of a UTF-8 text with, for each, its byte offset and its offset in UTF-16 code units.
/// Malformed bytes decode as U+FFFD, one per byte, so offsets always advance.
struct DecodedText {
    std::vector<char32_t> codePoints;
    std::vector<std::uint32_t> byteOffsets;
    std::vector<std::uint32_t> utf16Offsets;
    std::uint32_t utf16Length = 0;
};

DecodedText DecodeUtf8(const std::string& utf8);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine::text
