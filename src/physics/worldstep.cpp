/*
 * Runs one step over the given root objects, skipping null ones, and sets a time mark after each
 * of the first three passes; settling and the late update follow the last mark.
 */
#include "physics/worldstep.h"

#include "objects/gameobject.h"
#include "physics/collisionpass.h"
#include "physics/forcemanager.h"
#include "system/timemarks.h"

void StepWorld(std::span<GameObject* const> roots, const std::function<void()>& settle) {
  for (GameObject* root : roots)
    if (root) root->Update();
  AddTimeMark("Objects update");
  ForceManager::Update();
  AddTimeMark("Forces update");
  CollisionPass();
  AddTimeMark("Collision");
  if (settle) settle();
  for (GameObject* root : roots)
    if (root) root->LateUpdate();
}

void StepWorld(GameObject* root, const std::function<void()>& settle) {
  StepWorld(std::span<GameObject* const>(&root, 1), settle);
}
