/*
 * Turns a table of bones into paths, rest positions and scene objects, finding parents by name.
 * Path and position lookups recurse upward to a row without a parent, while building walks the
 * rows once, so there parents must come first.
 */
#include "engine/animation/Rig.h"

#include "engine/scene/Error.h"
#include "engine/scene/World.h"

namespace engine {

// Among duplicate names the first row wins.
int RigSpec::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

const BoneSpec& RigSpec::Bone(const std::string& name) const {
    const int i = IndexOf(name);
    if (i < 0) throw Error("rig has no bone '" + name + "'");
    return bones[static_cast<std::size_t>(i)];
}

std::string RigSpec::PathOf(const std::string& name) const {
    const BoneSpec& bone = Bone(name);
    return bone.parent.empty() ? bone.name : PathOf(bone.parent) + "/" + bone.name;
}

// Plain addition suffices only while no bone rests turned or scaled: offsets (0,1,0) and (0,0.5,0)
// give (0,1.5,0).
Vec3 RigSpec::RestPosition(const std::string& name) const {
    const BoneSpec& bone = Bone(name);
    return bone.parent.empty() ? bone.offset : RestPosition(bone.parent) + bone.offset;
}

std::vector<Object*> BuildBones(Object& root, const RigSpec& rig) {
    std::vector<Object*> built;
    built.reserve(rig.bones.size());
    for (const BoneSpec& row : rig.bones) {
        Object* parent = &root;
        if (!row.parent.empty()) {
            const int p = rig.IndexOf(row.parent);
            // `built.size()` is the current row's index, so row 2 naming row 2 or 3 as parent
            // throws, as does an unknown name (−1).
            if (p < 0 || static_cast<std::size_t>(p) >= built.size())
                throw Error("bone '" + row.name + "' comes before its parent '" + row.parent + "'");
            parent = built[static_cast<std::size_t>(p)];
        }
        Object& bone = root.world().Create(row.name, parent);
        bone.transform().SetLocalPosition(row.offset);
        built.push_back(&bone);
    }
    return built;
}

}  // namespace engine
