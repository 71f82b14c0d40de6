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

/// A PNG (or JPEG) file as RGBA8 pixels, top row first, with straight (not premultiplied) alpha. Only its
/// size is read now: the pixels are decoded when the renderer first uploads the picture, and let go once
/// it has (`Image::reload`), so that pictures never shown (seventeen of the eighteen titles) cost nothing.
/// Throws an `Error` naming the file when it is missing or not a picture this reader understands.
std::shared_ptr<Image> LoadImageFile(const std::string& file);

}  // namespace engine
