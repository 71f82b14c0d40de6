#pragma once
/// A picture that a camera draws into and a material can show (a mirror, the water's reflection).
///
/// Only its size lives here; the renderer keeps the GPU side. Whoever changes the size bumps `version`, so
/// that the renderer makes the GPU side again.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct RenderTexture {
    int width = 256;
    int height = 256;
    std::string name;
    std::uint64_t version = 1;

    static std::shared_ptr<RenderTexture> Make(int w, int h, std::string name = {}) {
        auto t = std::make_shared<RenderTexture>();
        t->width = w;
        t->height = h;
        t->name = std::move(name);
        return t;
    }
};

}  // namespace engine
