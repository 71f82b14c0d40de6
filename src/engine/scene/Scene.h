#pragma once
/// Everything of the scene module in one include.
#include "engine/scene/Component.h"
#include "engine/scene/Error.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
