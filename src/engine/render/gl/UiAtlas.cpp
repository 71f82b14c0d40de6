#include "engine/render/gl/UiAtlas.h"

#include <algorithm>

namespace engine::gl {

namespace {

constexpr int kBorder = 1;      // copied edge pixels on each side of a picture
constexpr int kWhitePatch = 4;  // texels of plain white at each page's corner
// Lets coordinates that rounding pushed slightly outside 0 to 1 still count as inside the picture.
constexpr float kUvSlack = 1e-4f;

}  // namespace

// A page has one linear, clamped, single-level texture for everything on it, so a picture that
// needs other sampling is turned away.
bool UiAtlas::Fits(const Image& image) const {
    return image.width > 0 && image.height > 0 && image.width <= kLargest && image.height <= kLargest &&
           image.linearFiltering && !image.repeat && !image.mipmaps && !image.coverage &&
           (image.reload || image.pixels.size() >= std::size_t(image.width) * std::size_t(image.height) * 4);
}

void UiAtlas::OpenPage() {
    Page page;
    page.texture = Texture(NewTexture());
    page.standIn = std::make_shared<Image>();
    page.standIn->name = "interface page";
    glBindTexture(GL_TEXTURE_2D, page.texture.get());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPageSize, kPageSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<std::uint8_t> white(std::size_t{kWhitePatch} * kWhitePatch * 4, 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhitePatch, kWhitePatch, GL_RGBA, GL_UNSIGNED_BYTE,
                    white.data());
    // The first shelf starts to the right of the white patch, so no picture overwrites it. It also
    // means a page always has a shelf, which Find relies on when it takes the last one.
    page.shelves.push_back({0, kWhitePatch, kWhitePatch});
    pages_.push_back(std::move(page));
}

UiAtlas::Room UiAtlas::Find(int width, int height) {
    // The smallest room given back that takes it, else the shortest shelf of a page that does (the last one
    // may grow), else a new shelf below the last, else a new page.
    auto best = free_.end();
    for (auto it = free_.begin(); it != free_.end(); ++it)
        if (it->width >= width && it->height >= height &&
            (best == free_.end() || it->width * it->height < best->width * best->height))
            best = it;
    if (best != free_.end()) {
        // The room is handed over whole, even when larger than asked, so its full size is known
        // again when it is given back.
        const Room room = *best;
        free_.erase(best);
        return room;
    }
    for (std::size_t p = 0;; ++p) {
        if (p == pages_.size()) {
            if (int(pages_.size()) == kMostPages) return {};
            OpenPage();
        }
        std::vector<Shelf>& shelves = pages_[p].shelves;
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves) {
            // Only the last shelf may grow, since nothing lies below it yet. If it is 22 high and
            // a picture needs 40, it becomes 40 high, provided that still ends on the page.
            const bool takes =
                shelf.x + width <= kPageSize &&
                (shelf.height >= height || (&shelf == &shelves.back() && shelf.y + height <= kPageSize));
            if (takes && (!best || shelf.height < best->height)) best = &shelf;
        }
        if (!best) {
            const int below = shelves.back().y + shelves.back().height;
            if (below + height > kPageSize) continue;
            // Adding a shelf can move the others in memory, so the pointer is taken from the new
            // element. Its height starts at 0 and is set below.
            best = &shelves.emplace_back(Shelf{below, 0, 0});
        }
        const Room room{int(p), best->x, best->y, width, height};
        best->x += width;
        best->height = std::max(best->height, height);
        return room;
    }
}

void UiAtlas::Upload(Image& image, const Room& room) {
    image.EnsurePixels();
    const int w = image.width + 2 * kBorder, h = image.height + 2 * kBorder;
    std::vector<std::uint8_t> framed(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        // For a picture 10 high, framed rows 0 and 1 both read row 0, and rows 10 and 11 both read
        // row 9. As the end pixels are copied in every row, the corners are filled as well.
        const int from = std::clamp(y - kBorder, 0, image.height - 1);
        const std::uint8_t* row = image.pixels.data() + std::size_t(from) * std::size_t(image.width) * 4;
        std::uint8_t* out = framed.data() + std::size_t(y) * std::size_t(w) * 4;
        std::copy(row, row + std::size_t(image.width) * 4, out + std::size_t{kBorder} * 4);
        std::copy(row, row + 4, out);
        std::copy(row + std::size_t(image.width - 1) * 4, row + std::size_t(image.width) * 4,
                  out + std::size_t(w - 1) * 4);
    }
    glBindTexture(GL_TEXTURE_2D, pages_[std::size_t(room.page)].texture.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, room.x, room.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, framed.data());
    image.ReleasePixels();  // the driver holds its own copy now
}

void UiAtlas::Pack(UiDrawList& list) {
    // Triangles share vertices through the indices, so each vertex is marked once mapped; mapping
    // it again would shrink its coordinates a second time.
    std::vector<bool> moved(list.vertices.size(), false);
    const float texel = 1.0f / float(kPageSize);
    for (UiDrawCommand& c : list.commands) {
        if (c.indexCount == 0) continue;
        const auto first = list.indices.begin() + c.firstIndex;
        const auto last = first + c.indexCount;
        Vec4 rect;  // where (0, 0) and (1, 1) of the picture land on the page
        int page = 0;
        if (!c.image) {
            if (pages_.empty()) OpenPage();
            // The middle of the patch is 2 texels in, or 2/1024. All corners of the rectangle
            // coincide, so any coordinate lands there, and linear filtering reads white texels
            // only.
            const float middle = 0.5f * kWhitePatch * texel;
            rect = {middle, middle, middle, middle};
        } else {
            const Image& image = *c.image;
            if (!Fits(image)) continue;
            const bool inside = std::all_of(first, last, [&](std::uint32_t i) {
                const Vec2 uv = list.vertices[i].uv;
                return uv.x >= -kUvSlack && uv.y >= -kUvSlack && uv.x <= 1 + kUvSlack && uv.y <= 1 + kUvSlack;
            });
            if (!inside) continue;  // a picture read past its edges keeps a texture of its own
            const int w = image.width + 2 * kBorder, h = image.height + 2 * kBorder;
            auto it = placed_.find(&image);
            // An entry is dropped when its address now belongs to another picture or the picture
            // has outgrown its room. One that shrank keeps its place. The room goes back before
            // Find runs, so it can be chosen again at once.
            if (it != placed_.end() && (it->second.owner.lock() != c.image || it->second.room.width < w ||
                                        it->second.room.height < h)) {
                free_.push_back(it->second.room);
                placed_.erase(it);
                it = placed_.end();
            }
            if (it == placed_.end()) {
                const Room room = Find(w, h);
                // The command keeps its own picture and coordinates, and later ones are still
                // tried, since their pictures may already be placed.
                if (room.width == 0) continue;  // the pages are full
                it = placed_.emplace(&image, Placed{c.image, 0, room}).first;
            }
            Placed& placed = it->second;
            if (placed.version != image.version) {
                Upload(*c.image, placed.room);
                placed.version = image.version;
            }
            page = placed.room.page;
            // The border is left out: a picture 32 wide in a room at x 4 spans 5/1024 to 37/1024,
            // so a coordinate of 0.5 becomes 21/1024.
            rect = {float(placed.room.x + kBorder) * texel, float(placed.room.y + kBorder) * texel,
                    float(placed.room.x + kBorder + image.width) * texel,
                    float(placed.room.y + kBorder + image.height) * texel};
        }
        for (auto i = first; i != last; ++i) {
            if (moved[*i]) continue;
            moved[*i] = true;
            Vec2& uv = list.vertices[*i].uv;
            uv = {glm::mix(rect.x, rect.z, uv.x), glm::mix(rect.y, rect.w, uv.y)};
        }
        // Done last, because the picture is read through this pointer above and replacing it may
        // release the command's hold on it.
        c.image = pages_[std::size_t(page)].standIn;
    }
}

GLuint UiAtlas::TextureOf(const Image* standIn) const {
    for (const Page& page : pages_)
        if (page.standIn.get() == standIn) return page.texture.get();
    return 0;
}

// Rooms return to the free list as they are, without joining neighbours, and the page texture
// itself is kept.
void UiAtlas::ForgetLost() {
    for (auto it = placed_.begin(); it != placed_.end();) {
        if (it->second.owner.expired()) {
            free_.push_back(it->second.room);
            it = placed_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
