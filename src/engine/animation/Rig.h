#pragma once
/// Skeletons made in code: a rig described as rows of bones, and the object tree built from it.

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

struct BoneSpec {
    std::string name;
    std::string parent;  // empty: directly under the figure's root
    Vec3 offset;         // rest position in the parent's space
};

/// A skeleton as rows, each bone after its parent.
struct RigSpec {
    std::vector<BoneSpec> bones;

    /// The bone's row. Throws an `Error` naming a bone that is not there.
    const BoneSpec& Bone(const std::string& name) const;
    /// The path from the figure's root to the bone ("Bip001/Bip001 Pelvis").
    std::string PathOf(const std::string& name) const;
    /// The bone's rest position in the figure root's space.
    Vec3 RestPosition(const std::string& name) const;
    int IndexOf(const std::string& name) const;  // −1 when absent
};

/// Creates the bone objects under `root`, posed at rest, and returns them in the rig's order.
std::vector<Object*> BuildBones(Object& root, const RigSpec& rig);

}  // namespace engine
