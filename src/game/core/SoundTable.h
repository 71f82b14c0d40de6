#pragma once
/// A component's short sounds as rows, by id from 1: the source each plays on and its clip, either kept in
/// a field once loaded (the sounds that come often) or taken from the resources when it is asked for.

#include <cstddef>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Resources.h"

namespace game {

template <class Owner>
struct SoundRow {
    engine::SoundSource* Owner::*source;
    const char* clip;
    std::shared_ptr<engine::AudioClip> Owner::*loaded = nullptr;
};

/// Loads the clips of the rows that keep theirs in a field.
template <class Owner, std::size_t N>
void LoadSoundRows(Owner& owner, const SoundRow<Owner> (&rows)[N], engine::Resources& resources) {
    for (const SoundRow<Owner>& row : rows)
        if (row.loaded) owner.*row.loaded = resources.Get<engine::AudioClip>(row.clip);
}

/// Plays row `id` on its source; returns false for an id the table does not hold.
template <class Owner, std::size_t N>
bool PlaySoundRow(Owner& owner, const SoundRow<Owner> (&rows)[N], int id, engine::Resources& resources) {
    if (id < 1 || id > static_cast<int>(N)) return false;
    const SoundRow<Owner>& row = rows[id - 1];
    engine::SoundSource& source = *(owner.*row.source);
    source.clip = row.loaded ? owner.*row.loaded : resources.Get<engine::AudioClip>(row.clip);
    source.Play();
    return true;
}

}  // namespace game
