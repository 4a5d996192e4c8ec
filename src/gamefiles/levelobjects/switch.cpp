/*
 * Resolves target names into objects and triggerables, and keeps the static table that ties
 * together switches with a common target. OnInit enters this switch under each of its targets;
 * NotifyGroup later uses the first index to reach the switches to update. The table outlives any
 * single switch and holds raw pointers, so ReleaseTargetGroups has to empty it before the switches
 * of another level register.
 */
#include "gamefiles/levelobjects/switch.h"

#include "components/animator.h"
#include "gamefiles/characters/triggeredarea.h"
#include "gamefiles/levelobjects/switchtoplatformlinkglower.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "system/errorlog.h"

// Switch's own list, also the base block of the switches built on it.
std::string Switch::Serialize() {
  // The qualified call bypasses virtual dispatch; a plain Fields call on a derived switch would
  // write that class's own values into this block.
  return std::string(TypeName) + "\n" + WriteFieldList([this](FieldVisitor& v) { Switch::Fields(v); });
}

bool Switch::ReadSwitchFields(std::istream& stream) {
  // The step flags are runtime state outside the field list, so reading resets them by hand.
  stepFlag_ = false;
  previousStepFlag_ = false;
  return ReadFieldList(stream, [this](FieldVisitor& v) { Switch::Fields(v); });
}

void Switch::Fields(FieldVisitor& v) {
  v.Field("Names of Triggleable", targetNames_);
  v.Field("Triggers Camera", triggersCamera_);
  v.Field("Name of Camera", cameraName_, {.shownWhen = &triggersCamera_});
}

bool Switch::Deserialize(std::istream& stream) {
  ReadSwitchFields(stream);
  return true;
}

bool Switch::ReadSwitchBlock(std::istream& stream) {
  stepFlag_ = false;
  previousStepFlag_ = false;
  std::string line;
  ReadValueLine(stream, line);
  // On a mismatch the line is already consumed, and the target names and camera settings keep
  // their present values.
  if (line != TypeName) return false;
  return ReadSwitchFields(stream);
}

Component* Switch::Clone() { return new Switch(*this); }

void Switch::OnInit() {
  targetObjects_.clear();
  triggerables_.clear();
  groupIndexes_.clear();
  for (const std::string& name : targetNames_) {
    GameObject* object = GameObject::Find(name);
    if (object == nullptr) {
      LogDebugConsole("Switch on \"" + (owner ? owner->name : std::string()) +
                      "\": no object named \"" + name + "\"");
    }
    TriggerableInterface* target = object ? object->GetComponent<TriggerableInterface>() : nullptr;
    // Pushed even when null, so that index i means the same target in targetNames_,
    // targetObjects_, triggerables_ and groupIndexes_.
    targetObjects_.push_back(object);
    triggerables_.push_back(target);
    // A missing target gets a group of its own: switches with nothing to fire share no look.
    size_t found = targetGroups.size();
    // found equal to the group count means no match yet, which is also what ends the outer search.
    if (target != nullptr) {
      for (size_t g = 0; g < targetGroups.size() && found == targetGroups.size(); ++g) {
        for (const SwitchTargetEntry& entry : targetGroups[g]) {
          if (entry.target == target) {
            found = g;
            break;
          }
        }
      }
    }
    if (found < targetGroups.size()) {
      targetGroups[found].push_back({target, this});
    } else {
      targetGroups.push_back({{target, this}});
    }
    // Valid in both cases: with groups 0 and 1 present, a new target leaves found at 2, the index
    // its group has just received.
    groupIndexes_.push_back(found);
  }
  animator_ = owner->GetComponent<Animator>();
  if (triggersCamera_) {
    if (GameObject* camera = GameObject::Find(cameraName_)) {
      triggerableCC_ = camera->GetComponent<TriggeredArea>();
      LogCriticalError(triggerableCC_ != nullptr,
                       "Switch: Triggerable camera does not have TriggeredArea component",
                       "triggerableCC_", "gamefiles\\switch");
    }
  }
  glower_ = nullptr;
  // Looks at direct children only and takes the first glower among them.
  for (Transform* child : transform->children) {
    if (child->owner == nullptr) continue;
    if (auto* glower = child->owner->GetComponent<SwitchToPlatformLinkGlower>()) {
      glower_ = glower;
      break;
    }
  }
}

void Switch::DrawInspector() {
  if (InspectFieldList([this](FieldVisitor& v) { Switch::Fields(v); })) OnInspectorChanged();
}

void Switch::ActivateCamera() {
  if (triggerableCC_ == nullptr || cameraFired_) return;
  triggerableCC_->Activate();
  cameraFired_ = true;
}

void Switch::NotifyGroup() {
  // Only the first target's group is told. This switch is listed in it too, so it updates its own
  // look by the same call.
  if (groupIndexes_.empty() || groupIndexes_[0] >= targetGroups.size()) return;
  // Copy: a notified switch never changes the groups, but the list must not move under us.
  const std::vector<SwitchTargetEntry> group = targetGroups[groupIndexes_[0]];
  for (const SwitchTargetEntry& entry : group)
    if (entry.owner) entry.owner->OnTargetTriggered();
}

TriggerableInterface* Switch::FirstTarget() const {
  return triggerables_.empty() ? nullptr : triggerables_[0];
}

bool Switch::IsOwnContact(const CollisionInfo& info) const {
  return info.self != nullptr && info.self->owner == owner;
}

void Switch::ReleaseTargetGroups() {
  // The switches keep their old groupIndexes_, which is why NotifyGroup checks the range before
  // using one.
  targetGroups.clear();
  targetGroups.shrink_to_fit();
}
