#pragma once
/// The course round her: partitions streamed in as she nears their checkpoints, direction signs, light
/// spots, the end of the twin's half in the mirror world, and camera zones.

#include <span>

#include "game/levels/behaviours/Frame.h"

namespace game::behaviours {

inline constexpr float kCheckpointReach = 4.0f;

/// A checkpoint whose reach is wider than usual, where the course is wider than the usual reach and
/// walking round it would take her onto a floor that is not there yet.
struct WideCheckpoint {
    int partition = 0;
    float reach = kCheckpointReach;
};
struct Streaming {
    int lastPartition = 0;  // partitions 2 to this are brought in; below 2: nothing streams
    std::span<const WideCheckpoint> wider;
    /// Above 0: a partition is brought in only while she is less than this short of its checkpoint along
    /// the course (the mirror world's straight courses), and nothing else is looked at.
    float window = 0;
};

inline constexpr float kSignEase = 2.86f;
struct SignRow {
    int sign = 0;
    int partition = 0;
    Point trigger;
    float reach = 8.0f;
    Point to;
};

inline constexpr float kLightSpotReach = 1.75f;
enum class LightChange { Restore = 1, Dim = 2 };  // the numbers the interface's light ramp takes
struct LightSpot {
    LightChange change = LightChange::Dim;
    Point at;
    Figure figure = Figure::Character;
};

/// The mirror world's end of the twin's half: once the character is past it, the twin is switched off and
/// the air wall closes the course behind the character. Below 0: the level has none.
struct MirrorEndLine {
    float z = -1;
};
inline constexpr float kMirrorEndMargin = 0.25f;

inline constexpr float kCameraZoneReach = 4.0f;
struct CameraZone {
    Point at;
    int state = 0;
    Gate gate;
    When when;  // Always unless the zone waits for a switch
    std::span<const int> parksGroups;
};

void RunStreaming(const Frame& frame, const Streaming& streaming);
void RunSigns(const Frame& frame, std::span<const SignRow> signs);
void RunLightSpots(const Frame& frame, std::span<const LightSpot> spots);
void RunMirrorEnd(const Frame& frame, MirrorEndLine line);
void RunCameraZones(const LaterFrame& frame, std::span<const CameraZone> zones);

}  // namespace game::behaviours
