#pragma once
/// A picture that a camera draws into and a material can show (the hub mirrors, the water's reflection).
///
/// Only its size lives here; the renderer keeps the GPU side. Changing the size bumps `version`.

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
    void Resize(int w, int h) {
        if (w == width && h == height) return;
        width = w;
        height = h;
        ++version;
    }
};

}  // namespace engine
