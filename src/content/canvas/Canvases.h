#pragma once
/// The interface's pieces that other builders of the hub reach for.

#include "engine/scene/Object.h"

namespace content {

/// Gives a mirror's floating banner (a clone of "WorldCanvas/MirrorBanner") the interface's look: a frosted
/// plate, its "BannerText" in panel ink, and the lock, progress and state parts it holds styled alike.
/// Safe to call on a banner that lacks some of those children.
void StyleMirrorBanner(engine::Object& banner);

}  // namespace content
