#pragma once
#include <deque>
#include <string>
#include <utility>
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

// Where a parked object stood, so that bringing it back restores its place and its own flag.
struct ParkedPlace {
  int index = -1;  // among its parent's children; -1: it had no parent there
  bool activeSelf = true;
  std::vector<std::pair<GameObject*, bool>> active;  // isActive of it and everything below it
};

class EditorCreationInfo : public EditorHistoryInfo {
 public:
  explicit EditorCreationInfo(GameObject* object) : EditorHistoryInfo(object, HistoryCreation) {}
  void Undo() override;
  void Redo() override;
  std::string Describe() const override;

  std::vector<ParkedPlace> places_;
};

class EditorDeletionInfo : public EditorHistoryInfo {
 public:
  explicit EditorDeletionInfo(std::vector<GameObject*> objects)
      : EditorHistoryInfo(nullptr, HistoryDeletion), objects_(std::move(objects)) {}
  void Undo() override;
  void Redo() override;
  std::string Describe() const override;

  std::vector<GameObject*> objects_;
  std::vector<ParkedPlace> places_;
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

// Whether the object hangs in the open scene through real links: not parked, not cut.
bool InOpenScene(GameObject* object);

void RecordTransform(Transform* transform);
void RecordSelectionTransform(GameObject* object);
void RecordCreation(GameObject* object);
std::string HistoryDoneText();
std::string HistoryRedoText();

// Parking hides objects, takes them out of the tree and queues them; unparking puts them back
// where they stood (last children when no places are given) and takes their vector off the queue.
std::vector<ParkedPlace> ParkObjects(const std::vector<GameObject*>& objects);
void UnparkObjects(const std::vector<GameObject*>& objects, const std::vector<ParkedPlace>& places = {});
