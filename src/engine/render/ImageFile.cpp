/*
 * Turns a PNG or JPEG path into an `Image` in two steps: the header is read at once for the size,
 * and the pixels are decoded later by a closure kept in `reload`. Both steps send a file they
 * cannot read to `Fail`, which always throws.
 */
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

namespace {

constexpr int kRgba = 4;

// The file is opened once more only to tell a path that cannot be opened from a picture that stb
// refused.
[[noreturn]] void Fail(const std::string& file) {
    FILE* probe = std::fopen(file.c_str(), "rb");
    if (!probe) throw Error("missing image file '" + file + "'");
    std::fclose(probe);
    throw Error("cannot read image '" + file + "': " + stbi_failure_reason());
}

void ReadPixels(Image& image, const std::string& file) {
    int width = 0, height = 0, channelsInFile = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channelsInFile, kRgba);
    if (!pixels) Fail(file);
    // A sprite may already have taken its rectangle from the size read earlier, so the decoded
    // pixels must match it.
    if (width != image.width || height != image.height) {
        stbi_image_free(pixels);
        throw Error("image '" + file + "' changed size while the game ran");
    }
    image.pixels.assign(pixels, pixels + std::size_t(width) * height * kRgba);
    stbi_image_free(pixels);
}

}  // namespace

std::shared_ptr<Image> LoadImageFile(const std::string& file) {
    int width = 0, height = 0, channelsInFile = 0;
    if (!stbi_info(file.c_str(), &width, &height, &channelsInFile)) Fail(file);
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->name = file;
    image->reload = [file](Image& self) { ReadPixels(self, file); };
    return image;
}

}  // namespace engine
