/*
 * Checks that the pixels fill the picture, makes the folder and writes the PNG through stb,
 * throwing when the check or the write fails.
 */
#include "engine/render/gl/Png.h"

#include <filesystem>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/scene/Error.h"

namespace engine::gl {

void SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4)
        throw Error("no picture to save to '" + path + "'");
    const std::filesystem::path file(path);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The last argument is the row length in bytes: 2560 for 640 pixels.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
        throw Error("cannot write the picture '" + path + "'");
}

}  // namespace engine::gl
