#pragma once
/// The interface's small pictures packed onto shared pages, so that a run of quads showing different
/// pictures (and plain colour) is one draw call.
///
/// `Pack` rewrites a screen list in place: each command whose picture can go on a page (small, filtered,
/// neither repeating nor mipmapped, its coordinates within the picture) gets the page's stand-in picture
/// and coordinates into the page; plain colour reads a white patch of the page. A picture lies on its page
/// with a copy of its border pixels round it, so that filtering at its edges reads what clamping to the
/// edge of a texture of its own would: the list draws as it did, pixel for pixel, in fewer calls. Pages
/// are made as they fill; the room of a picture that no longer exists is given to the next one that fits.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

class UiAtlas {
  public:
    /// Moves what it can of `list` onto the pages, uploading pictures that are new or changed.
    void Pack(UiDrawList& list);
    /// The page texture behind a stand-in picture, 0 for any other picture.
    GLuint TextureOf(const Image* standIn) const;
    /// Gives back the room of pictures that no longer exist.
    void ForgetLost();

    static constexpr int kPageSize = 1024;
    static constexpr int kLargest = 320;  // longest side of a picture put on a page
    static constexpr int kMostPages = 4;

  private:
    struct Room {
        int page = 0;
        int x = 0, y = 0, width = 0, height = 0;  // with the border
    };
    struct Placed {
        std::weak_ptr<Image> owner;
        std::uint64_t version = 0;
        Room room;
    };
    /// A row of pictures side by side, filled from the left; as tall as its tallest picture.
    struct Shelf {
        int y = 0, height = 0;
        int x = 0;  // where the next picture goes
    };
    struct Page {
        Texture texture;
        std::shared_ptr<Image> standIn;  // no pixels: names the page in a draw list
        std::vector<Shelf> shelves;      // top down; the last may still grow
    };
    bool Fits(const Image& image) const;
    /// Room for a picture of that size with its border, or none (page 0 of size 0) when full.
    Room Find(int width, int height);
    void Upload(Image& image, const Room& room);
    void OpenPage();

    std::vector<Page> pages_;
    std::vector<Room> free_;
    std::unordered_map<const Image*, Placed> placed_;
};

}  // namespace engine::gl
