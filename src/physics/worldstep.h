#pragma once
#include <functional>
#include <span>

class GameObject;

// One fixed step of the world in its fixed order: the update pass (behaviour and world boxes),
// the force manager, the collision pass (handlers run as contacts are found), then `settle`,
// whatever holds bodies to the world outside the pass (the level's tile pass, bounds and camera
// follow), and last the late-update pass, which integrates the bodies. The level, the tests and
// the benchmarks all step through here so the order lives in one place.
void StepWorld(std::span<GameObject* const> roots, const std::function<void()>& settle = {});
void StepWorld(GameObject* root, const std::function<void()>& settle = {});
