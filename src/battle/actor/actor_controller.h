// The base of the parts that an actor is made of: one controller for each concern.
#pragma once

#include "platform/scene/object.h"

class Actor;

// Owned by its actor, which outlives it. As an Object it can own callbacks.
class IActorController : public Object {
 public:
  explicit IActorController(::Actor& actor) : Actor(actor) {}

  ::Actor& Actor;
};
