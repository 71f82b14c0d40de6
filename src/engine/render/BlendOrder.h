#pragma once
/// The order of blended draws, with as few calls as the picture allows.
///
/// Blended things are drawn from far to near, because each one is laid over what is already there. The
/// order only matters where two of them cover the same pixels, though, and two that both add light may
/// go in either order even there. So a draw whose screen area meets none of the draws between it and an
/// earlier draw of the same kind (same program, material and mesh) may be pulled back to go with that
/// one, as one instanced call, and the picture stays the same pixel for pixel.

#include <cstddef>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

struct BlendedDraw {
    /// Draws of one kind may go as one call; a negative kind never joins another draw.
    int kind = -1;
    /// The screen rectangle it may touch, in clip units (x0, y0, x1, y1); see `ScreenArea`.
    Vec4 area{0};
    /// Adds light (order-free among draws that add), rather than covering what is behind.
    bool adds = false;
};

/// Where on the screen a box may show: the rectangle round its projected corners, or the whole plane
/// when a corner lies behind the eye.
Vec4 ScreenArea(const Bounds& box, const Mat4& viewProjection);

/// The indices of `draws` in drawing order: their own order, except that a draw joins the latest
/// earlier draw of its kind when no draw in between conflicts with it. Draws of one kind come out next
/// to each other, at most `largestGroup` together. `reach` bounds how many groups back the search goes.
std::vector<std::size_t> GroupBlended(const std::vector<BlendedDraw>& draws, std::size_t largestGroup,
                                      std::size_t reach = 48);

/// `GroupBlended` with its working room kept from call to call, for a list ordered every frame.
class BlendGrouping {
  public:
    /// As `GroupBlended`; the order stays valid until the next call.
    const std::vector<std::size_t>& Order(const std::vector<BlendedDraw>& draws, std::size_t largestGroup,
                                          std::size_t reach = 48);

  private:
    struct Group {
        int kind;
        Vec4 area;
        bool adds;
        std::size_t first, last, count;
    };
    std::vector<Group> groups_;
    std::vector<std::size_t> next_;  // the draw after each in its group
    std::vector<std::size_t> order_;
};

}  // namespace engine
