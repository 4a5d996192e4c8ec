/*
 * Walks a level's object tree and logs setups that leave an object unseen or without collisions. A
 * first walk finds the top backdrop layer, because a piece can come before the backdrop that
 * covers it; a second walk tests each object against that number. Both keep their own stack and
 * skip a null child or one without an owner, with all below it. The tree is only read.
 */
#include "system/shell/levelwarnings.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/scenery/backgroundparallaxscroller.h"
#include "gamefiles/scenery/backgroundscroller.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "physics/collider.h"

namespace {

// The match is exact and case-sensitive: "none" or "Nil" counts as a real tag.
bool IsUnsetTag(const std::string& name) { return name.empty() || name == "None" || name == "nil"; }

// An empty list, or one with only unset names such as {"nil"}, asks for no meeting, so it gives no
// warning.
bool ListsTagsToMeet(const Collider& collider) {
  for (const Tag& tag : collider.tags) {
    if (!IsUnsetTag(tag.name)) return true;
  }
  return false;
}

// A null component entry is harmless here, since dynamic_cast turns null into null.
bool IsBackdrop(const GameObject& object) {
  for (Component* component : object.components) {
    if (dynamic_cast<BackgroundParallaxScroller*>(component) || dynamic_cast<BackgroundScroller*>(component))
      return true;
  }
  return false;
}

// The highest layer a backdrop of the tree draws in; none (INT32_MIN) without backdrops.
int32_t TopBackdropLayer(const GameObject* root) {
  // Doubles as the "no backdrop" answer, on which WarnAboutHiddenPiece returns at once.
  int32_t top = INT32_MIN;
  std::vector<const GameObject*> pending{root};  // no recursion: scenes may nest deep
  while (!pending.empty()) {
    const GameObject* object = pending.back();
    pending.pop_back();
    if (IsBackdrop(*object)) top = std::max(top, object->layerID);
    for (Transform* child : object->transform.children)
      if (child != nullptr && child->owner != nullptr) pending.push_back(child->owner);
  }
  return top;
}

bool DrawsATexture(const GameObject& object) {
  for (Component* component : object.components) {
    if (auto* renderer = dynamic_cast<Renderer*>(component); renderer && renderer->texture_ != nullptr) return true;
  }
  return false;
}

bool HasCollider(const GameObject& object) {
  for (Component* component : object.components) {
    if (dynamic_cast<Collider*>(component)) return true;
  }
  return false;
}

// A piece the player meets, drawn at or under an opaque backdrop, is there but cannot be seen.
void WarnAboutHiddenPiece(const GameObject& object, int32_t topBackdrop) {
  // With backdrops in layers 1 and 4 the top is 4: a piece in layer 4 goes on to the next test,
  // one in layer 5 is done. Backdrops are exempt, so the one in layer 1 is not reported.
  if (topBackdrop == INT32_MIN || object.layerID > topBackdrop || IsBackdrop(object)) return;
  // Without a texture there is no picture to hide, and without a collider the object counts as
  // mere scenery.
  if (!HasCollider(object) || !DrawsATexture(object)) return;
  LogDebugConsole("\"" + object.name + "\" has a collider but draws in layer " + std::to_string(object.layerID) +
                  ", at or under the backdrop layer " + std::to_string(topBackdrop) +
                  ": it cannot be seen (give it a layer above " + std::to_string(topBackdrop) + ")");
}

void WarnAbout(GameObject* object, int32_t topBackdrop) {
  WarnAboutHiddenPiece(*object, topBackdrop);
  // Set only when a message is logged, so a second collider or animator is still tested if the
  // first had nothing to report.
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
      // Names just the first state lacking a texture, counted from 1: index 0 reads "state 1".
      for (size_t i = 0; i < animator->states.size(); ++i) {
        if (animator->states[i].texture != nullptr) continue;
        LogDebugConsole("\"" + object->name + "\" has an animator state without a texture (state " +
                        std::to_string(i + 1) + ") and no texture of its renderer: its sprite vanishes while it plays");
        animatorSaid = true;
        break;
      }
    }
  }
}

}  // namespace

void WarnAboutSilentRules(GameObject* root) {
  if (root == nullptr) return;
  const int32_t topBackdrop = TopBackdropLayer(root);
  // In tree order, without recursion: a scene may nest deeper than the stack reaches.
  std::vector<GameObject*> pending{root};
  while (!pending.empty()) {
    GameObject* object = pending.back();
    pending.pop_back();
    WarnAbout(object, topBackdrop);
    const std::vector<Transform*>& children = object->transform.children;
    // Pushed last to first, so the first child is popped first and its whole subtree is reported
    // before its next sibling.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (*child != nullptr && (*child)->owner != nullptr) pending.push_back((*child)->owner);
  }
}
