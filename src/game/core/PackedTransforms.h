#pragma once
/// A packed copy of a list of transform references, for the walks a step makes over it.
///
/// A reference is a record of several cache lines' worth when a list of them is walked (it keeps its
/// object's name for the message it throws), and a step that only needs the transforms pays for all of
/// it. Here each entry is the transform and the id that tells whether it still lives, 16 bytes. The copy
/// is taken again whenever the list is another one (its buffer or its length changed); a list whose
/// entries are replaced in place is handed to `Take` again.
///
/// It also remembers which entries were last seen parked far below the level: while one stands as it
/// stood then (the world's table of versions says so), a walk passes it without reading its transform.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace game {

class PackedTransforms {
  public:
    using List = std::vector<engine::Ref<engine::Transform>>;

    /// Takes the list again unless it is the one last taken.
    void Keep(const List& list) {
        if (list.data() != from_ || list.size() != entries_.size()) Take(list);
    }
    void Take(const List& list) {
        from_ = list.data();
        entries_.clear();
        for (const auto& ref : list) {
            // One already gone keeps the id of no object, and so stays absent.
            const bool alive = ref.alive();
            if (alive && !live_) {
                world_ = &ref->object().world();
                live_ = engine::detail::LiveSlotsOf(*world_);
            }
            entries_.push_back({ref.raw(), alive ? ref->object().id() : engine::ObjectId{}});
        }
        parkedVersions_.assign(entries_.size(), 0);
    }

    /// Entry `i`'s transform, or null where the reference tests absent.
    engine::Transform* Live(std::size_t i) const {
        const Entry& e = entries_[i];
        return e.transform && live_ && live_->Alive(e.id) ? e.transform : nullptr;
    }
    /// Entry `i`'s transform as `*list[i]` gives it, throwing as that does for one destroyed.
    engine::Transform& At(const List& list, std::size_t i) const {
        engine::Transform* t = Live(i);
        return t ? *t : *list[i];
    }
    std::size_t size() const { return entries_.size(); }

    /// Whether entry `i` stands as it stood when `NoteParked` last saw it: one read from the world's
    /// table of versions (see `World::StillSince`). One destroyed since, or moved, does not.
    bool StillParked(std::size_t i) const {
        const std::uint64_t version = parkedVersions_[i];
        return version != 0 && world_->StillSince(entries_[i].id.index, version);
    }
    /// Notes entry `i`, whose transform was just found parked, as parked.
    void NoteParked(std::size_t i) {
        if (engine::Transform* t = Live(i)) parkedVersions_[i] = t->worldVersion();
    }

  private:
    struct Entry {
        engine::Transform* transform;
        engine::ObjectId id;
    };
    std::vector<Entry> entries_;
    std::vector<std::uint64_t> parkedVersions_;  // 0 where the entry was not last seen parked
    const void* from_ = nullptr;
    const engine::World* world_ = nullptr;
    const engine::detail::LiveSlots* live_ = nullptr;
};

}  // namespace game
