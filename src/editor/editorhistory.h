#pragma once
#include <deque>
#include <string>
#include <vector>

#include "graphics/mathutils.h"

class GameObject;
class Transform;

enum EditorHistoryKind { HistoryTransform = 0, HistoryDeletion = 3, HistoryCreation = 4,
                         HistoryDefault = 5 };

class EditorHistoryInfo {
 public:
  EditorHistoryInfo(GameObject* target = nullptr, EditorHistoryKind kind = HistoryDefault)
      : target_(target), kind_(kind) {}
  virtual ~EditorHistoryInfo() = default;
  virtual void Reapply();
  virtual void Undo() {}
  virtual void Redo() {}
  virtual void Leave() {}
  virtual std::string Describe() const { return "[Default]"; }

  GameObject* target_;
  EditorHistoryKind kind_;
};

class EditorTransformInfo : public EditorHistoryInfo {
 public:
  explicit EditorTransformInfo(Transform* transform);
  void Reapply() override;
  void Redo() override { Reapply(); }
  std::string Describe() const override;

  Transform* transform_;
  vec2 position_;
  float rotation_;
  vec2 scale_;
};

class EditorCreationInfo : public EditorHistoryInfo {
 public:
  explicit EditorCreationInfo(GameObject* object) : EditorHistoryInfo(object, HistoryCreation) {}
  void Undo() override;
  void Redo() override;
  std::string Describe() const override;
};

class EditorDeletionInfo : public EditorHistoryInfo {
 public:
  explicit EditorDeletionInfo(std::vector<GameObject*> objects)
      : EditorHistoryInfo(nullptr, HistoryDeletion), objects_(std::move(objects)) {}
  void Undo() override;
  void Redo() override;
  std::string Describe() const override;

  std::vector<GameObject*> objects_;
};

// The linear history; entries are owned, oldest first.
namespace EditorHistory {
extern std::vector<EditorHistoryInfo*> entries;
extern int current;
extern int last;
void Push(EditorHistoryInfo* entry);
void Undo();
void Redo();
// Deletes every entry (current and last back to -1).
void Clear();
}  // namespace EditorHistory

// Objects deleted in the editor, parked until the editor state is freed.
extern std::deque<std::vector<GameObject*>> PendingDeletionQueue;
void DestroyPendingDeletions();

void RecordTransform(Transform* transform);
void RecordSelectionTransform(GameObject* object);
void RecordCreation(GameObject* object);
std::string HistoryDoneText();
std::string HistoryRedoText();

// Parking hides objects and takes them out of the tree; unparking puts them back as last children.
void ParkObjects(const std::vector<GameObject*>& objects);
void UnparkObjects(const std::vector<GameObject*>& objects);
