#pragma once
/// Pictures of one size kept as the layers of shared array textures, so that quads showing different
/// pictures can go in one draw call: each vertex names its layer.
///
/// A bank is one array texture for pictures of the same size, filtering and wrapping; a linear one has
/// mipmaps. A picture that asks for no mipmaps comes back `sharp`: its shader reads the top level only,
/// which is what a texture of its own without mipmaps would show. The layer of a picture that nobody holds
/// any more is given to the next picture of its size.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

struct BankSlot {
    GLuint texture = 0;  // 0: the picture has no pixels to show
    float layer = 0.0f;
    bool sharp = false;
};

/// A picture of straight RGBA bytes at half its size (at least one pixel a side), each pixel the mean of the
/// two by two it covers: the next mipmap level, as a filtered halving gives it.
std::vector<std::uint8_t> HalvedPixels(const std::vector<std::uint8_t>& rgba, int width, int height);

class TextureBanks {
  public:
    /// The picture's bank and layer; its pixels go up when it is new there or has changed.
    BankSlot Place(const std::shared_ptr<Image>& image);
    /// Frees the layers of pictures that no longer exist.
    void ForgetLost();

  private:
    struct Layer {
        std::weak_ptr<Image> owner;
        std::uint64_t version = 0;
    };
    struct Bank {
        Texture texture;
        int width = 0;
        int height = 0;
        bool linear = true;
        bool repeat = false;
        int levels = 1;
        std::vector<Layer> layers;
    };
    struct Where {
        std::size_t bank;
        std::size_t layer;
    };
    Where Allocate(const Image& image);
    void Upload(Bank& bank, std::size_t layer, const Image& image);

    std::vector<Bank> banks_;
    std::unordered_map<const Image*, Where> where_;
};

}  // namespace engine::gl
