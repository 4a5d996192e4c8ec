#include "objects/traversal.h"

#include "objects/gameobject.h"
#include "physics/collider.h"

bool showColliders = false;

namespace {

enum class Stop { Never, AtInactive };
enum class Skip { None, Disabled };

// One depth-first pass: parent before children, components before children. The counts are
// taken on arrival, and a list that shrinks under a hook ends the loop instead of overrunning.
using Hook = void (Component::*)();
using ExtraWork = void (*)(GameObject*);

void Walk(GameObject* object, Stop stop, Skip skip, Hook hook, ExtraWork extra = nullptr) {
  if (stop == Stop::AtInactive && !object->isActive) return;
  const size_t componentCount = object->components.size();
  const size_t childCount = object->transform.children.size();
  for (size_t i = 0; i < componentCount && i < object->components.size(); ++i) {
    Component* component = object->components[i];
    if (!component) continue;
    if (skip == Skip::Disabled && !component->enabled) continue;
    if (hook) (component->*hook)();
  }
  if (extra) extra(object);
  for (size_t i = 0; i < childCount && i < object->transform.children.size(); ++i) {
    Transform* child = object->transform.children[i];
    if (child && child->owner) Walk(child->owner, stop, skip, hook, extra);
  }
}

}  // namespace

void GameObject::Update() { Walk(this, Stop::AtInactive, Skip::Disabled, &Component::Update); }

void GameObject::LateUpdate() {
  Walk(this, Stop::AtInactive, Skip::Disabled, &Component::LateUpdate, [](GameObject* object) {
    if (showColliders && object->collider)
      object->collider->Update();
  });
}

void GameObject::Load() { Walk(this, Stop::Never, Skip::None, &Component::OnLoad); }
void GameObject::Init() { Walk(this, Stop::Never, Skip::None, &Component::OnInit); }
void GameObject::Free() { Walk(this, Stop::Never, Skip::None, &Component::OnFree); }
void GameObject::Unload() { Walk(this, Stop::Never, Skip::None, &Component::OnUnload); }
void GameObject::EditorInit() { Walk(this, Stop::Never, Skip::None, &Component::EditorInit); }

void GameObject::EditorUpdate() {
  Walk(this, Stop::AtInactive, Skip::None, &Component::EditorUpdate, [](GameObject* object) {
    const size_t count = object->editorComponents.size();
    for (size_t i = 0; i < count && i < object->editorComponents.size(); ++i)
      if (Component* component = object->editorComponents[i]) component->Update();
  });
}

void GameObject::EditorFree() { Walk(this, Stop::Never, Skip::None, &Component::EditorFree); }
void GameObject::EditorDraw() { Walk(this, Stop::Never, Skip::None, &Component::EditorDraw); }

void GameObject::TransformChanged() {
  Walk(this, Stop::Never, Skip::None, &Component::OnInspectorChanged);
}

void GameObject::UpdateTransforms() {
  Walk(this, Stop::Never, Skip::None, nullptr,
       [](GameObject* object) { object->transform.UpdateWorldMatrix(); });
}
