#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "system/mathutils.h"

class GameObject;

// Position, rotation (degrees) and scale of an object, globally and relative to its parent,
// plus the tree links. Positions follow the parent's position and scale, not its rotation;
// the world matrix is the full product of the ancestors' local matrices.
class Transform {
 public:
  // The tree links first: a pass over many objects reads them with the object's own flags.
  std::vector<Transform*> children;
  Transform* parent = nullptr;
  GameObject* owner = nullptr;

 private:
  // Cache stamps, all from one counter that only grows. A local matrix that changes value gets
  // a new localStamp_; a parent link found different from the one last seen gets a new
  // chainStamp_; worldStamp_ is the counter when worldMatrix was last computed. Next to the
  // links: the transform pass over an unchanged tree reads nothing else.
  bool localInputsChanged_ = true;
  uint64_t localStamp_;
  uint64_t chainStamp_;
  uint64_t worldStamp_ = 0;
  Transform* computedParent_ = nullptr;

 public:
  vec2 globalPosition{0.0f, 0.0f};
  float globalRotation = 0.0f;
  vec2 globalScale{1.0f, 1.0f};
  vec2 localPosition{0.0f, 0.0f};
  float localRotation = 0.0f;
  vec2 localScale{1.0f, 1.0f};
  // The product of the local values' translation, rotation and scale, made when they changed.
  mat3 localMatrix;
  mat3 worldMatrix;

  explicit Transform(GameObject* owner);
  // The copy for a new object: global and local values and matrices of the source, the
  // source's parent link; children are copied by the object copy.
  Transform(const Transform& source, GameObject* newOwner);
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  void SetPosition(float x, float y);
  void SetPosition(const vec2& position);
  void SetLocalPosition(float x, float y);
  void SetLocalPosition(const vec2& position);
  void SetRotation(float degrees);
  void SetLocalRotation(float degrees);
  void SetScale(float x, float y);
  void SetScale(const vec2& scale);
  void SetLocalScale(float x, float y);
  void SetLocalScale(const vec2& scale);

  void PropagatePosition();
  void PropagateRotation();
  void PropagateScale();

  // After the local values were written directly: the local matrix is made from them again.
  void RebuildMatrices();
  // Recomputes the local matrix and the world matrix. The result is kept while neither this
  // transform's matrices nor any ancestor's local matrix nor the chain of parents changed, so
  // an unchanged object costs a walk up its chain and no products.
  void UpdateWorldMatrix();
  // The same for a pass that visits every parent before its children: the parent's world matrix
  // is current, so it is the one product needed and nothing walks up the chain (a deep tree
  // would cost its depth for every object, every step).
  void UpdateWorldMatrixBelowCurrentParent();

  bool AddChildTransform(Transform* child);
  bool AddChild(GameObject* child);
  bool InsertChild(GameObject* child, size_t index);
  bool RemoveChild(Transform* child);

  // Grows at every change of a children list made through these calls (and when an object is
  // deleted): the passes keep a flat order of a tree while it holds the same value.
  static inline uint64_t treeChanges = 0;

  // Where the cache stamps lie, for a pass over many objects to ask for them early.
  const void* StampsAddress() const { return &worldStamp_; }

  Transform* FindByUID(uint64_t uID);
  Transform* FindByName(const std::string& name);

 private:
  // Stamps changed links on the way up; true when worldMatrix is still the product.
  bool ObserveChain();
  void RefreshLocalMatrix();
  void TranslationChanged();
  void DerivePositionFromParent();
  void DeriveRotationFromParent();
  void DeriveScaleFromParent();
  bool Attach(Transform* child, size_t index);
};
