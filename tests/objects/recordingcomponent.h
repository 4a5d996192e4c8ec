/*
 * Provides components that log their hook calls as text, so a test can compare the order of events
 * with an expected list. The journal is a single static list shared by both classes and all
 * objects, so tests clear it before the part they examine.
 */
#pragma once
#include <string>
#include <vector>

#include "objects/component.h"
#include "objects/gameobject.h"

// Test component that writes "<label>:<hook>" into a shared journal for every hook it receives.
class RecordingComponent : public Component {
 public:
  static constexpr const char* TypeName = "class RecordingComponent";
  static inline std::vector<std::string> journal;

  std::string label;
  std::string typeNameAtAttach;
  // Cloning copies this value, so an attached clone shows its source's count plus one.
  int attachCount = 0;

  explicit RecordingComponent(std::string label = "") : label(std::move(label)) {}

  Component* Clone() override { return new RecordingComponent(*this); }
  void OnAttach() override {
    ++attachCount;
    typeNameAtAttach = typeName;
    Note("OnAttach");
  }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnLoad() override { Note("OnLoad"); }
  void OnInit() override { Note("OnInit"); }
  void OnFree() override { Note("OnFree"); }
  void OnUnload() override { Note("OnUnload"); }
  void EditorInit() override { Note("EditorInit"); }
  void EditorUpdate() override { Note("EditorUpdate"); }
  void EditorFree() override { Note("EditorFree"); }
  void EditorDraw() override { Note("EditorDraw"); }
  void OnInspectorChanged() override { Note("OnInspectorChanged"); }
  // Runs for any destroyed recorder, attached or not.
  ~RecordingComponent() override { Note("deleted"); }

 protected:
  RecordingComponent(const RecordingComponent&) = default;

 private:
  void Note(const char* hook) { journal.push_back(label + ":" + hook); }
};

// A second class so an object can hold two recorders.
class OtherRecordingComponent : public RecordingComponent {
 public:
  // AddComponent tells types apart by this name, so inheriting the base's name would get the
  // second recorder refused.
  static constexpr const char* TypeName = "class OtherRecordingComponent";
  using RecordingComponent::RecordingComponent;
  // Without its own override, a clone would be a plain RecordingComponent.
  Component* Clone() override { return new OtherRecordingComponent(*this); }
};
