/*
 * Hands each picture a layer in an array texture shared with others of the same size, filtering
 * and wrapping, and uploads its pixels only when its version differs from the layer's. Place is
 * the way in: it looks the picture up by address, asks Allocate for a layer when there is none,
 * and calls Upload for new content. Layers hold their pictures weakly, so a bank never keeps one
 * alive, and an expired owner marks a layer as free. Banks are added but never removed here, which
 * keeps the stored bank indices valid.
 */
#include "engine/render/gl/TextureBanks.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

// A bank holds about this much at its top level; never fewer than one layer nor more than kMostLayers.
constexpr std::size_t kBankBytes = 1u << 20;
constexpr std::size_t kMostLayers = 32;

// A picture let go after an earlier upload (or not read yet) counts: it is brought back to be uploaded.
bool HasPixels(const Image& image) {
    // The size test keeps the upload from reading past the end of a short pixel array.
    return image.width > 0 && image.height > 0 && !image.coverage &&
           (image.reload || image.pixels.size() >= std::size_t(image.width) * std::size_t(image.height) * 4);
}

}  // namespace

std::vector<std::uint8_t> HalvedPixels(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<std::uint8_t> out(std::size_t(w) * std::size_t(h) * 4);
    // Clamping lets a side of one pixel be read twice instead of running off the edge. With an odd
    // side the last column or row drops out: width 5 gives 2 pixels, made from columns 0 to 3.
    auto at = [&](int x, int y, int c) {
        return int(rgba[(std::size_t(std::min(y, height - 1)) * std::size_t(width) +
                         std::size_t(std::min(x, width - 1))) *
                            4 +
                        std::size_t(c)]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to nearest: 0, 0, 1, 1 sum to 2 and give 1. Four times 255 still
                // gives 255, so the byte cannot overflow.
                out[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4 + std::size_t(c)] =
                    std::uint8_t((sum + 2) / 4);
            }
    return out;
}

BankSlot TextureBanks::Place(const std::shared_ptr<Image>& image) {
    if (!image || !HasPixels(*image)) return {};
    auto it = where_.find(image.get());
    // A new picture may have been given the address of one that is gone.
    if (it != where_.end() && banks_[it->second.bank].layers[it->second.layer].owner.lock() != image) {
        banks_[it->second.bank].layers[it->second.layer] = {};
        where_.erase(it);
        it = where_.end();
    }
    if (it == where_.end()) {
        it = where_.emplace(image.get(), Allocate(*image)).first;
        banks_[it->second.bank].layers[it->second.layer].owner = image;
    }
    // Taken only after Allocate, which may grow banks_ and move its elements.
    Bank& bank = banks_[it->second.bank];
    Layer& layer = bank.layers[it->second.layer];
    if (layer.version != image->version) {
        image->EnsurePixels();
        Upload(bank, it->second.layer, *image);
        image->ReleasePixels();  // the driver holds its own copy now
        layer.version = image->version;
    }
    // Sharp matters only where smaller levels exist; a bank with nearest filtering has just one.
    return {bank.texture.get(), float(it->second.layer), bank.levels > 1 && !image->mipmaps};
}

// The wish for mipmaps is not compared, so pictures with and without them share a bank; the sharp
// flag tells them apart.
TextureBanks::Where TextureBanks::Allocate(const Image& image) {
    const bool linear = image.linearFiltering;
    for (std::size_t b = 0; b < banks_.size(); ++b) {
        Bank& bank = banks_[b];
        if (bank.width != image.width || bank.height != image.height || bank.linear != linear ||
            bank.repeat != image.repeat)
            continue;
        // A layer never used has an empty owner, which counts as expired too, so this also hands
        // out the untouched layers of a bank.
        for (std::size_t l = 0; l < bank.layers.size(); ++l)
            if (bank.layers[l].owner.expired()) {
                bank.layers[l] = {};
                return {b, l};
            }
    }
    Bank bank;
    bank.width = image.width;
    bank.height = image.height;
    bank.linear = linear;
    bank.repeat = image.repeat;
    // A linear 64 by 16 picture gets floor(log2(64)) + 1 = 7 levels, down to one pixel.
    bank.levels = linear ? int(std::floor(std::log2(float(std::max(image.width, image.height))))) + 1 : 1;
    const std::size_t bytes = std::size_t(image.width) * std::size_t(image.height) * 4;
    // A 256 by 256 picture takes 262144 bytes, so its bank has 4 layers; 64 by 64 would give 64
    // and is cut to 32; 1024 by 1024 divides to 0 and is raised to 1.
    bank.layers.resize(std::clamp<std::size_t>(kBankBytes / bytes, 1, kMostLayers));
    bank.texture = Texture(NewTexture());
    glBindTexture(GL_TEXTURE_2D_ARRAY, bank.texture.get());
    // This storage cannot be resized, so a full bank is followed by another of the same kind.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, bank.levels, GL_RGBA8, bank.width, bank.height,
                   GLsizei(bank.layers.size()));
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    const GLint wrap = image.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, wrap);
    banks_.push_back(std::move(bank));
    return {banks_.size() - 1, 0};
}

void TextureBanks::Upload(Bank& bank, std::size_t layer, const Image& image) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, bank.texture.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, GLint(layer), image.width, image.height, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.pixels.data());
    // The smaller levels of this layer alone, halved here: the driver's mipmap generation redoes every
    // layer of the bank, which stalled the frame that first showed a new picture for tens of milliseconds.
    std::vector<std::uint8_t> level = image.pixels;
    int w = image.width, h = image.height;
    for (int l = 1; l < bank.levels; ++l) {
        // Each level is made from the one before, so w and h must still be that level's size here
        // and are halved only afterwards.
        level = HalvedPixels(level, w, h);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, l, 0, 0, GLint(layer), w, h, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.data());
    }
}

void TextureBanks::ForgetLost() {
    for (auto it = where_.begin(); it != where_.end();) {
        Layer& layer = banks_[it->second.bank].layers[it->second.layer];
        if (layer.owner.expired()) {
            layer = {};
            it = where_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
