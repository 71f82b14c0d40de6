#include "engine/widgets/ImageWidget.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

/// The sprite's texture rectangle: (u0, v0) top left, (u1, v1) bottom right.
Vec4 UvRect(const ImageWidget& image) {
    return image.sprite ? image.sprite->uvRect() : Vec4{0, 0, 1, 1};
}

/// A point of the rectangle given by fractions from its bottom left, with its texture coordinate.
struct Point {
    Vec2 pos;
    Vec2 uv;
};

Point At(Vec4 bounds, Vec4 uvRect, Vec2 f) {
    return {{bounds.x + (bounds.z - bounds.x) * f.x, bounds.y + (bounds.w - bounds.y) * f.y},
            {uvRect.x + (uvRect.z - uvRect.x) * f.x, uvRect.w + (uvRect.y - uvRect.w) * f.y}};
}

void Emit(UiDrawList& out, const ImageWidget& image, const Mat4& toList, Vec4 color, const Vec4* clip,
          const Point (&p)[4]) {
    Vec3 corners[4];
    Vec2 uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = Vec3(toList * Vec4(p[i].pos, 0.0f, 1.0f));
        uvs[i] = p[i].uv;
    }
    out.AddQuad(image.sprite ? image.sprite->image : nullptr, corners, uvs, color, clip);
}

/// The rectangle shrunk to the sprite's proportions about its middle.
Vec4 KeepAspect(const ImageWidget& image, Vec4 b) {
    if (!image.sprite || image.sprite->width <= 0 || image.sprite->height <= 0) return b;
    const float spriteAspect = float(image.sprite->width) / float(image.sprite->height);
    const Vec2 size{b.z - b.x, b.w - b.y};
    if (size.y <= 0.0f) return b;
    const Vec2 centre{(b.x + b.z) * 0.5f, (b.y + b.w) * 0.5f};
    Vec2 fitted = size;
    if (size.x / size.y > spriteAspect) {
        fitted.x = size.y * spriteAspect;
    } else {
        fitted.y = size.x / spriteAspect;
    }
    return {centre.x - fitted.x * 0.5f, centre.y - fitted.y * 0.5f, centre.x + fitted.x * 0.5f,
            centre.y + fitted.y * 0.5f};
}

void EmitLinearFill(UiDrawList& out, const ImageWidget& image, Vec4 b, const Mat4& m, Vec4 color,
                    const Vec4* clip) {
    const float amount = image.fillAmount();
    Vec2 lo{0.0f}, hi{1.0f};
    const int axis = image.fill == FillMethod::Horizontal ? 0 : 1;
    if (image.fillFromEnd) {
        lo[axis] = 1.0f - amount;
    } else {
        hi[axis] = amount;
    }
    const Vec4 uv = UvRect(image);
    const Point p[4] = {At(b, uv, {lo.x, lo.y}), At(b, uv, {hi.x, lo.y}), At(b, uv, {hi.x, hi.y}),
                        At(b, uv, {lo.x, hi.y})};
    Emit(out, image, m, color, clip, p);
}

/// Where a ray from the middle at `angle` (radians clockwise from up) leaves the rectangle, as fractions.
Vec2 RadialEdge(float angle, bool counterClockwise) {
    Vec2 d{std::sin(angle), std::cos(angle)};
    if (counterClockwise) d.x = -d.x;
    const float reach = std::max(std::abs(d.x), std::abs(d.y));
    return Vec2{0.5f} + d / reach * 0.5f;
}

/// A fan from the middle: one triangle (a quad with a repeated corner) between consecutive edge points.
void EmitRadialFill(UiDrawList& out, const ImageWidget& image, Vec4 b, const Mat4& m, Vec4 color,
                    const Vec4* clip) {
    const float sweep = image.fillAmount() * 2.0f * kPi;
    if (sweep <= 0.0f) return;
    std::vector<float> angles{0.0f};
    for (float cornerAngle : {0.25f * kPi, 0.75f * kPi, 1.25f * kPi, 1.75f * kPi})
        if (cornerAngle < sweep) angles.push_back(cornerAngle);
    angles.push_back(sweep);
    const Vec4 uv = UvRect(image);
    const Point centre = At(b, uv, {0.5f, 0.5f});
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Point from = At(b, uv, RadialEdge(angles[i], image.fillFromEnd));
        const Point to = At(b, uv, RadialEdge(angles[i + 1], image.fillFromEnd));
        // Counter-clockwise corners whichever way the sweep runs; the fourth repeats the third.
        const Point& a = image.fillFromEnd ? from : to;
        const Point& c = image.fillFromEnd ? to : from;
        const Point fan[4] = {centre, a, c, c};
        Emit(out, image, m, color, clip, fan);
    }
}

/// A rectangle smaller than two opposite borders shrinks them in proportion rather than folding them over.
void FitBorders(float& low, float& high, float room) {
    const float both = low + high;
    if (both > room && both > 0.0f) {
        low *= room / both;
        high *= room / both;
    }
}

/// Nine pieces: corners keep their size, edges stretch one way, the middle both ways.
void EmitSliced(UiDrawList& out, const ImageWidget& image, Vec4 b, const Mat4& m, Vec4 color,
                const Vec4* clip) {
    const Sprite& s = *image.sprite;
    const Vec4 uv = UvRect(image);
    const float imageW = s.image && s.image->width > 0 ? float(s.image->width) : float(std::max(s.width, 1));
    const float imageH =
        s.image && s.image->height > 0 ? float(s.image->height) : float(std::max(s.height, 1));
    Vec4 border = s.border * image.sliceScale;  // left, bottom, right, top in canvas units
    const Vec2 size{b.z - b.x, b.w - b.y};
    FitBorders(border.x, border.z, size.x);
    FitBorders(border.y, border.w, size.y);
    const float xs[4] = {b.x, b.x + border.x, b.z - border.z, b.z};
    const float ys[4] = {b.y, b.y + border.y, b.w - border.w, b.w};
    const float us[4] = {uv.x, uv.x + s.border.x / imageW, uv.z - s.border.z / imageW, uv.z};
    const float vs[4] = {uv.w, uv.w - s.border.y / imageH, uv.y + s.border.w / imageH, uv.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            const Point p[4] = {{{xs[col], ys[row]}, {us[col], vs[row]}},
                                {{xs[col + 1], ys[row]}, {us[col + 1], vs[row]}},
                                {{xs[col + 1], ys[row + 1]}, {us[col + 1], vs[row + 1]}},
                                {{xs[col], ys[row + 1]}, {us[col], vs[row + 1]}}};
            Emit(out, image, m, color, clip, p);
        }
}

}  // namespace

void AppendImage(UiDrawList& out, const ImageWidget& image, Vec4 bounds, const Mat4& toList, Vec4 color,
                 const Vec4* clip) {
    if (image.preserveAspect) bounds = KeepAspect(image, bounds);
    if (image.fill != FillMethod::None && image.fillAmount() <= 0.0f) return;
    switch (image.fill) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical:
            EmitLinearFill(out, image, bounds, toList, color, clip);
            return;
        case FillMethod::Radial:
            EmitRadialFill(out, image, bounds, toList, color, clip);
            return;
        case FillMethod::None:
            break;
    }
    if (image.sliced && image.sprite && image.sprite->border != Vec4{0}) {
        EmitSliced(out, image, bounds, toList, color, clip);
        return;
    }
    const Vec4 uv = UvRect(image);
    const Point p[4] = {At(bounds, uv, {0, 0}), At(bounds, uv, {1, 0}), At(bounds, uv, {1, 1}),
                        At(bounds, uv, {0, 1})};
    Emit(out, image, toList, color, clip, p);
}

}  // namespace engine
