/*
 * Keeps global and local placement values in step along a tree and caches the matrices made from
 * them. A setter writes one side, derives the other from the parent, marks the local matrix as
 * outdated and carries the change down, parents first, since a child reads its parent's finished
 * globals. Matrices are multiplied later, in the update methods, and the world matrix is kept when
 * the stamps show nothing newer.
 */
#include "objects/transform.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "objects/gameobject.h"

namespace {

uint64_t matrixStamp = 0;

// The increment comes before the return, so the first stamp is 1 and 0 stays free to mean a world
// matrix never computed.
uint64_t NextStamp() { return ++matrixStamp; }

}  // namespace

Transform::Transform(GameObject* owner)
    : owner(owner), localStamp_(NextStamp()), chainStamp_(localStamp_) {}

// worldStamp_ stays 0, so the copied world matrix is computed anew at the first update. The new
// transform is not entered in the parent's children here.
Transform::Transform(const Transform& source, GameObject* newOwner)
    : parent(source.parent),
      owner(newOwner),
      localStamp_(NextStamp()),
      chainStamp_(localStamp_),
      globalPosition(source.globalPosition),
      globalRotation(source.globalRotation),
      globalScale(source.globalScale),
      localPosition(source.localPosition),
      localRotation(source.localRotation),
      localScale(source.localScale),
      localMatrix(source.localMatrix),
      worldMatrix(source.worldMatrix) {}

namespace {

// A zero parent scale component cannot be divided by: that axis keeps its previous local value.
void DivideKeepingOnZero(float& local, float global, float parentGlobal, float parentScale) {
  if (parentScale != 0.0f) local = (global - parentGlobal) / parentScale;
}

}  // namespace

void Transform::SetPosition(float x, float y) { SetPosition(vec2{x, y}); }

// The global value is stored as given and the local one derived by undoing the parent's offset and
// scale: global x 10 under a parent at 4 with scale 2 gives local 3.
void Transform::SetPosition(const vec2& position) {
  globalPosition = position;
  if (parent) {
    DivideKeepingOnZero(localPosition.x, position.x, parent->globalPosition.x, parent->globalScale.x);
    DivideKeepingOnZero(localPosition.y, position.y, parent->globalPosition.y, parent->globalScale.y);
  } else {
    localPosition = position;
  }
  localInputsChanged_ = true;
  PropagatePosition();
}

void Transform::SetLocalPosition(float x, float y) { SetLocalPosition(vec2{x, y}); }

void Transform::SetLocalPosition(const vec2& position) {
  localPosition = position;
  DerivePositionFromParent();
  PropagatePosition();
}

void Transform::SetRotation(float degrees) {
  globalRotation = degrees;
  localRotation = parent ? degrees - parent->globalRotation : degrees;
  localInputsChanged_ = true;
  PropagateRotation();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation = degrees;
  DeriveRotationFromParent();
  PropagateRotation();
}

void Transform::SetScale(float x, float y) { SetScale(vec2{x, y}); }

void Transform::SetScale(const vec2& scale) {
  globalScale = scale;
  if (parent) {
    DivideKeepingOnZero(localScale.x, scale.x, 0.0f, parent->globalScale.x);
    DivideKeepingOnZero(localScale.y, scale.y, 0.0f, parent->globalScale.y);
  } else {
    localScale = scale;
  }
  localInputsChanged_ = true;
  PropagateScale();
}

void Transform::SetLocalScale(float x, float y) { SetLocalScale(vec2{x, y}); }

void Transform::SetLocalScale(const vec2& scale) {
  localScale = scale;
  DeriveScaleFromParent();
  PropagateScale();
}

// The inverse of SetPosition: local 3, parent scale 2 and parent position 4 give global 10.
void Transform::DerivePositionFromParent() {
  globalPosition = parent ? localPosition * parent->globalScale + parent->globalPosition : localPosition;
  localInputsChanged_ = true;
}

void Transform::DeriveRotationFromParent() {
  globalRotation = parent ? localRotation + parent->globalRotation : localRotation;
  localInputsChanged_ = true;
}

void Transform::DeriveScaleFromParent() {
  globalScale = parent ? localScale * parent->globalScale : localScale;
  localInputsChanged_ = true;
}

namespace {

// Every descendant, parents before their children, without recursion (a tree may nest deeper
// than the stack reaches).
template <class Derive>
void ForEachDescendant(Transform* top, Derive derive) {
  // Lists are pushed in reverse because the back is taken first: children A, B come off as A, A's
  // subtree, then B. The top itself is not derived.
  std::vector<Transform*> pending(top->children.rbegin(), top->children.rend());
  while (!pending.empty()) {
    Transform* node = pending.back();
    pending.pop_back();
    if (!node) continue;
    derive(node);
    pending.insert(pending.end(), node->children.rbegin(), node->children.rend());
  }
}

}  // namespace

void Transform::PropagatePosition() {
  ForEachDescendant(this, [](Transform* node) { node->DerivePositionFromParent(); });
}

void Transform::PropagateRotation() {
  ForEachDescendant(this, [](Transform* node) { node->DeriveRotationFromParent(); });
}

// A child's global position is its local one times the parent's scale plus an offset, so a scale
// change moves descendants too.
void Transform::PropagateScale() {
  ForEachDescendant(this, [](Transform* node) {
    node->DeriveScaleFromParent();
    node->DerivePositionFromParent();
  });
}

void Transform::RebuildMatrices() {
  localInputsChanged_ = true;
}

bool Transform::ObserveChain() {
  // Parent links are public and may be set by hand: whoever computes first sees a changed link
  // and stamps it, so every world matrix computed over the old chain is out of date.
  bool current = worldStamp_ != 0;
  // With worldStamp_ 7, a grandparent's localStamp_ of 9 makes the result false. The walk still
  // goes on to the root, so that changed links higher up are stamped now and do not force another
  // product at the next update.
  for (Transform* link = this; link; link = link->parent) {
    if (link->parent != link->computedParent_) {
      link->computedParent_ = link->parent;
      link->chainStamp_ = NextStamp();
    }
    if (link->localStamp_ > worldStamp_ || link->chainStamp_ > worldStamp_) current = false;
  }
  return current;
}

void Transform::RefreshLocalMatrix() {
  if (!localInputsChanged_) return;
  localInputsChanged_ = false;
  const mat3 local = Mat3Multiply(Mat3Multiply(Mat3Translation(localPosition), Mat3Rotation(localRotation)),
                                  Mat3Scale(localScale));
  // Bit for bit: a NaN that stays a NaN is no change, a -0 that becomes a 0 is one.
  if (std::memcmp(&local, &localMatrix, sizeof local) != 0) {
    localMatrix = local;
    // A new stamp is drawn just when the bytes differ, so setting a value to what it already was
    // costs descendants no new products.
    localStamp_ = NextStamp();
  }
}

void Transform::UpdateWorldMatrixBelowCurrentParent() {
  RefreshLocalMatrix();
  if (parent != computedParent_) {
    computedParent_ = parent;
    chainStamp_ = NextStamp();
  }
  // The parent's world matrix changes stamp whenever it is computed anew.
  const uint64_t parentStamp = parent ? parent->worldStamp_ : 0;
  // With worldStamp_ 10 and a parent computed at 12, the matrix is made again. A parent never
  // computed has stamp 0, which would pass the comparison, hence the separate test for it.
  if (worldStamp_ != 0 && localStamp_ <= worldStamp_ && chainStamp_ <= worldStamp_ && parentStamp <= worldStamp_ &&
      (!parent || parent->worldStamp_ != 0))
    return;
  worldMatrix = parent ? Mat3Multiply(parent->worldMatrix, localMatrix) : localMatrix;
  worldStamp_ = NextStamp();
}

void Transform::UpdateWorldMatrix() {
  RefreshLocalMatrix();
  if (ObserveChain()) return;
  worldMatrix = localMatrix;
  // Going up, each ancestor is multiplied from the left: local L under P under G becomes P*L, then
  // G*(P*L).
  for (Transform* ancestor = parent; ancestor; ancestor = ancestor->parent)
    worldMatrix = Mat3Multiply(ancestor->localMatrix, worldMatrix);
  worldStamp_ = NextStamp();
}

bool Transform::Attach(Transform* child, size_t index) {
  if (!child || child == this) return false;
  // Refuse a cycle: a transform cannot become a child of its own descendant.
  for (Transform* ancestor = parent; ancestor; ancestor = ancestor->parent)
    if (ancestor == child) return false;
  // Detaching comes before the clamp because the old parent may be this one: with children A, B,
  // C, attaching A at 3 leaves two entries, and the index drops to 2, which insert accepts.
  if (child->parent) child->parent->RemoveChild(child);
  child->parent = this;
  index = std::min(index, children.size());
  ++treeChanges;
  children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), child);
  // Setting the unchanged globals again derives new locals against the new parent, so the child
  // keeps its global placement after the move.
  const vec2 position = child->globalPosition;
  const float rotation = child->globalRotation;
  const vec2 scale = child->globalScale;
  child->SetPosition(position);
  child->SetRotation(rotation);
  child->SetScale(scale);
  child->RebuildMatrices();
  return true;
}

bool Transform::AddChildTransform(Transform* child) { return Attach(child, children.size()); }

bool Transform::AddChild(GameObject* child) {
  return child ? AddChildTransform(&child->transform) : false;
}

bool Transform::InsertChild(GameObject* child, size_t index) {
  return child ? Attach(&child->transform, index) : false;
}

// Erases the first entry that is this child or shares its non-null owner. child->parent is left as
// it was; Attach overwrites it afterwards.
bool Transform::RemoveChild(Transform* child) {
  if (!child) return false;
  for (auto it = children.begin(); it != children.end(); ++it) {
    if (*it == child || (*it && child->owner && (*it)->owner == child->owner)) {
      ++treeChanges;
      children.erase(it);
      return true;
    }
  }
  return false;
}

// The search includes this transform, unlike FindByName, which starts at the children.
Transform* Transform::FindByUID(uint64_t uID) {
  std::vector<Transform*> pending{this};
  while (!pending.empty()) {
    Transform* node = pending.back();
    pending.pop_back();
    if (node->owner && node->owner->uID == uID) return node;
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
      if (*child) pending.push_back(*child);
  }
  return nullptr;
}

Transform* Transform::FindByName(const std::string& name) {
  // Depth first, each object before its descendants, as a recursive search would find it.
  std::vector<Transform*> pending(children.rbegin(), children.rend());
  while (!pending.empty()) {
    Transform* node = pending.back();
    pending.pop_back();
    if (!node) continue;
    if (node->owner && node->owner->name == name) return node;
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) pending.push_back(*child);
  }
  return nullptr;
}
