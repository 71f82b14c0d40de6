#pragma once
/// Everything of the physics module in one include.
#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
