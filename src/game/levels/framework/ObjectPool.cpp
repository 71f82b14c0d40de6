/*
 * Fill clones a template into parked entries and GetOne hands them out from a moving cursor,
 * telling free from taken only by the position IsFree reads.
 */
#include "game/levels/framework/ObjectPool.h"

#include "engine/scene/World.h"

namespace game {

bool ObjectPool::IsFree(int entry) const {
    const engine::Vec3 at = entries[entry]->position();
    return rule == FreeWhen::BehindStart ? at.z < kFreeBehindZ : at.y < kFreeBelowY;
}

int ObjectPool::GetOne() {
    const int count = static_cast<int>(entries.size());
    // An empty pool also answers 0, which is then no valid index.
    if (count == 0) return 0;
    for (int probe = 0; probe < kMaxProbes; ++probe) {
        // With 5 entries and the cursor at 4, this looks at 4 and moves the cursor to 0.
        const int looked = index % count;
        index = (looked + 1) % count;
        if (IsFree(looked)) return looked;
    }
    return 0;
}

void ObjectPool::Fill(engine::Object& source, engine::Object& group, const std::string& prefix,
                      engine::Vec3 parkAt) {
    engine::World& world = group.world();
    templateChildren = static_cast<int>(source.childCount());
    for (int n = 1; n <= size; ++n) {
        engine::Object& entry = world.Clone(source);
        entries.emplace_back(&entry.transform());
        entry.SetParent(&group);
        entry.name = prefix + std::to_string(n);
        if (rule == FreeWhen::BehindStart) {
            entry.transform().SetLocalPosition(parkAt);
        } else {
            entry.transform().SetPosition(parkAt);
        }
    }
}

}  // namespace game
