#pragma once
/// Pictures from files: the sprites the build rasterises from their SVG sources, and baked textures.
///
/// Content maps a resource path to a file once, for example
///     resources.Register<Sprite>("Sprites/Star",
///                                  [file] { return Sprite::Whole(LoadImageFile(file), "Sprites/Star"); });
/// and the file is read when the sprite is first used.

#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// Reads a PNG (or JPEG) file into RGBA8 pixels, top row first, with straight (not premultiplied) alpha.
/// Throws an `Error` naming the file when it is missing or cannot be decoded.
std::shared_ptr<Image> LoadImageFile(const std::string& file);

}  // namespace engine
