#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <vector>

// Pops an object through a list of uniform scales. Each step eases from the scale it finds to the next
// target at t squared, t growing by `speed` per second, and ends exactly on the target, so one step
// lasts 1 / speed seconds. It stops quietly if the object goes away.
platform::Routine PopThroughScales(platform::Ref<platform::GameObject> object, std::vector<float> targets,
                                   float speed);
