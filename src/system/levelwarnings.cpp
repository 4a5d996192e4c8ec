/*
 * Walks an object tree and logs set-ups that would fail without a sign: an untagged collider that
 * lists tags, and an animator state with no texture to show. WarnAbout checks the components of
 * one object, then calls itself for the children, whether or not the object is active.
 */
#include "system/levelwarnings.h"

#include <string>

#include "components/animator.h"
#include "components/renderer.h"
#include "objects/debugconsole.h"
#include "objects/gameobject.h"
#include "physics/collider.h"

namespace {

bool IsUnsetTag(const std::string& name) { return name.empty() || name == "None" || name == "nil"; }

// A list that is empty or holds only unset names asks for nothing and gives no warning.
bool ListsTagsToMeet(const Collider& collider) {
  for (const Tag& tag : collider.tags) {
    if (!IsUnsetTag(tag.name)) return true;
  }
  return false;
}

void WarnAbout(GameObject* object) {
  // One flag per rule keeps a second collider or animator on the same object from repeating the
  // message.
  bool colliderSaid = false, animatorSaid = false;
  for (Component* component : object->components) {
    if (auto* collider = dynamic_cast<Collider*>(component); collider && !colliderSaid) {
      if (IsUnsetTag(object->tag.name) && ListsTagsToMeet(*collider)) {
        LogDebugConsole("\"" + object->name + "\" has a collider that lists tags to meet, but its own tag is \"" +
                        object->tag.name + "\": it never collides (give the object a tag)");
        colliderSaid = true;
      }
    }
    if (auto* animator = dynamic_cast<Animator*>(component); animator && !animatorSaid) {
      // A state without a texture shows the renderer's own; only with neither is nothing drawn.
      const Renderer* renderer = object->GetComponent<Renderer>();
      if (renderer != nullptr && renderer->texture_ != nullptr) continue;
      // Only the first state without a texture is named, counted from 1: index 0 is reported as
      // state 1.
      for (size_t i = 0; i < animator->states.size(); ++i) {
        if (animator->states[i].texture != nullptr) continue;
        LogDebugConsole("\"" + object->name + "\" has an animator state without a texture (state " +
                        std::to_string(i + 1) + ") and no texture of its renderer: its sprite vanishes while it plays");
        animatorSaid = true;
        break;
      }
    }
  }
  for (Transform* child : object->transform.children) {
    if (child != nullptr && child->owner != nullptr) WarnAbout(child->owner);
  }
}

}  // namespace

void WarnAboutSilentRules(GameObject* root) {
  if (root != nullptr) WarnAbout(root);
}
