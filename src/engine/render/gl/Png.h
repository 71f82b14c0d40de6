#pragma once
/// Pictures to files: screenshots of the renderer's frames.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

/// Writes RGBA8 pixels, top row first, as a PNG; makes the folder when needed. Throws an `engine::Error`
/// naming the path when it cannot.
void SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine::gl
