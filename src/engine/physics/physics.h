#pragma once
// Everything the game uses of the physics: bodies, colliders, hinges, queries.
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/joint_spring.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
