/*
 * Keeps values in one map; the typed reads share a single lookup, so a missing key and one of the
 * other kind both yield the fallback.
 */
#include "engine/platform/MemoryPreferences.h"

namespace engine {

const PrefValue* PrefTable::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int PrefTable::GetInt(const std::string& key, int fallback) const {
    const PrefValue* v = Find(key);
    return v && v->kind == PrefKind::Int ? static_cast<int>(v->number) : fallback;
}

float PrefTable::GetFloat(const std::string& key, float fallback) const {
    const PrefValue* v = Find(key);
    return v && v->kind == PrefKind::Float ? static_cast<float>(v->number) : fallback;
}

PrefKind PrefTable::KindOf(const std::string& key) const {
    const PrefValue* v = Find(key);
    return v ? v->kind : PrefKind::None;
}

bool PrefTable::Set(const std::string& key, PrefValue value) {
    // try_emplace leaves an existing entry untouched, so the old value is still there to compare.
    // Kind counts too: float 1 over int 1 is a change.
    auto [it, inserted] = values_.try_emplace(key, value);
    if (inserted) return true;
    if (it->second == value) return false;
    it->second = value;
    return true;
}

}  // namespace engine
