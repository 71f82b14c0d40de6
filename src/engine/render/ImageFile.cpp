#include "engine/render/ImageFile.h"

#include <cstdio>
#include <cstring>

#include "engine/scene/Error.h"

// The image decoder's implementation lives in this file only.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

namespace engine {

std::shared_ptr<Image> LoadImageFile(const std::string& file) {
    constexpr int kRgba = 4;
    int width = 0, height = 0, channelsInFile = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channelsInFile, kRgba);
    if (!pixels) {
        FILE* probe = std::fopen(file.c_str(), "rb");
        if (!probe) throw Error("missing image file '" + file + "'");
        std::fclose(probe);
        throw Error("cannot read image '" + file + "': " + stbi_failure_reason());
    }
    auto image = Image::Make(width, height, file);
    std::memcpy(image->pixels.data(), pixels, image->pixels.size());
    stbi_image_free(pixels);
    return image;
}

}  // namespace engine
