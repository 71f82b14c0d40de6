#include "engine/particles/Trail.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Each recorded segment is drawn as this many pieces of a smooth curve through its neighbours, so a
// beam turning fast leaves an arc rather than a polygon.
constexpr int kSmoothing = 4;
// Segments shorter than this are drawn straight: smoothing them would add vertices nobody sees.
constexpr float kSmoothLength = 0.02f;
// A piece shorter than this draws nothing.
constexpr float kShortestPiece = 1e-4f;
// Points are recorded on step times; this absorbs the rounding when comparing them.
constexpr double kTimeSlack = 1e-7;

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

struct Sample {
    Vec3 position;
    double time;
};

}  // namespace

void Trail::Enabled() {
    EffectsRegistry::Of(world()).Join(*this);
    Clear();
    headValid_ = false;
    wasEmitting_ = emitting;
}

void Trail::Disabled() {
    EffectsRegistry::Of(world()).Leave(*this);
    Clear();
    headValid_ = false;
}

void Trail::Clear() {
    points_.clear();
    breakPending_ = true;
}

// ---- recording ----

void Trail::Record() {
    const double now = world().time();
    const Vec3 position = transform().position();
    const bool jumped = headValid_ && SquareDistance(position, head_) >
                                          EffectsRegistry::kJumpDistance * EffectsRegistry::kJumpDistance;
    const bool resumed = emitting && !wasEmitting_;
    wasEmitting_ = emitting;
    const bool newPiece = !headValid_ || jumped || breakPending_ || resumed || points_.empty();

    // A new piece snaps the drawn head too, or the first frame after a teleport would still streak.
    previousHead_ = newPiece ? position : head_;
    head_ = position;
    headValid_ = true;

    DropExpired(now);
    if (!emitting) return;
    const bool moved =
        !points_.empty() && glm::distance(position, points_.back().position) >= minVertexDistance;
    if (newPiece || moved) points_.push_back({position, now, newPiece});
    breakPending_ = false;
}

void Trail::DropExpired(double now) {
    // The oldest point goes once the next one has expired as well: until then it is the far end of the
    // segment that the tail is cut from. A lone old point of a finished piece has nothing to cut and goes.
    const auto expired = [&](const Point& p) { return now - p.time > time + kTimeSlack; };
    while (!points_.empty() && expired(points_.front())) {
        const bool last = points_.size() == 1;
        if (last && emitting) break;  // still the far end of the segment to the object
        if (!last && !points_[1].startsPiece && !expired(points_[1])) break;
        points_.pop_front();
    }
}

// ---- drawing ----

void Trail::Collect(float alpha, std::vector<std::vector<TrailVertex>>& pieces) const {
    if (!headValid_) return;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    const double drawTime = world().time() - (1.0 - alpha) * world().dt();
    const Vec3 head = glm::mix(previousHead_, head_, alpha);
    std::size_t first = 0;
    for (std::size_t i = 1; i <= points_.size(); ++i) {
        if (i < points_.size() && !points_[i].startsPiece) continue;
        const bool newest = i == points_.size();
        CollectPiece(first, i, newest && emitting, head, drawTime, pieces);
        first = i;
    }
}

TrailVertex Trail::VertexAt(Vec3 position, double age) const {
    const float t = time > 0.0f ? std::clamp(static_cast<float>(age / time), 0.0f, 1.0f) : 1.0f;
    return {position, width * widthCurve.Evaluate(t), colorGradient.Evaluate(t), t};
}

void Trail::CollectPiece(std::size_t first, std::size_t end, bool withHead, Vec3 head, double drawTime,
                         std::vector<std::vector<TrailVertex>>& pieces) const {
    // Oldest first: what the object has passed by the drawn moment, then the object itself.
    std::vector<Sample> samples;
    for (std::size_t i = first; i < end; ++i)
        if (points_[i].time <= drawTime + kTimeSlack)
            samples.push_back({points_[i].position, points_[i].time});
    if (withHead) samples.push_back({head, drawTime});

    // Cut the tail where its age reaches `time`.
    const double limit = drawTime - time;
    while (samples.size() >= 2 && samples[1].time <= limit) samples.erase(samples.begin());
    if (samples.size() < 2) return;
    if (samples[0].time < limit) {
        const double span = samples[1].time - samples[0].time;
        const float share = span > 0.0 ? static_cast<float>((limit - samples[0].time) / span) : 1.0f;
        samples[0].position = glm::mix(samples[0].position, samples[1].position, share);
        samples[0].time = limit;
    }

    std::vector<TrailVertex> piece;
    float length = 0.0f;
    const auto at = [&](std::ptrdiff_t i) {
        return samples[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, std::ssize(samples) - 1))]
            .position;
    };
    for (std::ptrdiff_t i = std::ssize(samples) - 1; i >= 1; --i) {
        const Sample& to = samples[static_cast<std::size_t>(i - 1)];
        const Sample& from = samples[static_cast<std::size_t>(i)];
        const float segment = glm::distance(from.position, to.position);
        length += segment;
        const int parts = segment > kSmoothLength ? kSmoothing : 1;
        for (int k = 0; k < parts; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(parts);
            const Vec3 p = parts == 1 ? from.position : CatmullRom(at(i + 1), at(i), at(i - 1), at(i - 2), t);
            piece.push_back(VertexAt(p, drawTime - glm::mix(from.time, to.time, static_cast<double>(t))));
        }
    }
    piece.push_back(VertexAt(samples.front().position, drawTime - samples.front().time));
    if (length > kShortestPiece) pieces.push_back(std::move(piece));
}

}  // namespace engine
