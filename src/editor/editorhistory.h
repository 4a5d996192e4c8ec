#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "system/mathutils.h"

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

// Where and how a transform stood (global values, as the files hold them).
struct TransformState {
  vec2 position{0.0f, 0.0f};
  float rotation = 0.0f;
  vec2 scale{1.0f, 1.0f};
  bool operator==(const TransformState& other) const {
    return position.x == other.position.x && position.y == other.position.y && rotation == other.rotation &&
           scale.x == other.scale.x && scale.y == other.scale.y;
  }
};
TransformState StateOf(const Transform& transform);

// A move, rotation or scale of one object: undo puts the values it had before back.
class EditorTransformInfo : public EditorHistoryInfo {
 public:
  EditorTransformInfo(Transform* transform, const TransformState& before);
  void Undo() override;
  void Redo() override;
  std::string Describe() const override;

  Transform* transform_;
  TransformState before_;
  TransformState after_;
};

// An inspector edit of one object: its own fields and every component's values, as text.
class EditorObjectInfo : public EditorHistoryInfo {
 public:
  EditorObjectInfo(GameObject* object, std::string before, std::string after)
      : EditorHistoryInfo(object, HistoryDefault), before_(std::move(before)), after_(std::move(after)) {}
  void Undo() override;
  void Redo() override;
  std::string Describe() const override;

  std::string before_;
  std::string after_;
};

// Where objects hang in the tree; parent none: off the tree, on the clipboard as a cut.
struct TreePlace {
  Transform* parent = nullptr;
  size_t index = 0;
  TransformState state;
};
std::vector<TreePlace> PlacesOf(const std::vector<GameObject*>& objects);

// A reparent, reorder, cut or paste of a cut: undo puts each object back where it was, redo where
// the edit took it. An object going off the tree becomes the cut clipboard again; one coming back
// leaves the clipboard (or the parked cut it waited in).
class EditorPlacementInfo : public EditorHistoryInfo {
 public:
  EditorPlacementInfo(std::vector<GameObject*> objects, std::vector<TreePlace> before, const char* what)
      : EditorHistoryInfo(nullptr, HistoryDefault), objects_(std::move(objects)), before_(std::move(before)),
        after_(PlacesOf(objects_)), what_(what) {}
  void Undo() override { Apply(before_); }
  void Redo() override { Apply(after_); }
  std::string Describe() const override;
  bool Changed() const;

  std::vector<GameObject*> objects_;
  std::vector<TreePlace> before_;
  std::vector<TreePlace> after_;
  const char* what_;

 private:
  void Apply(const std::vector<TreePlace>& places);
};

// Where a parked object stood, so that bringing it back restores its place and its own flag.
struct ParkedPlace {
  int index = -1;  // among its parent's children; -1: it had no parent there
  bool activeSelf = true;
  std::vector<std::pair<GameObject*, bool>> active;  // isActive of it and everything below it
};

class EditorCreationInfo : public EditorHistoryInfo {
 public:
  explicit EditorCreationInfo(GameObject* object) : EditorCreationInfo(std::vector<GameObject*>{object}) {}
  explicit EditorCreationInfo(std::vector<GameObject*> objects)
      : EditorHistoryInfo(objects.empty() ? nullptr : objects.front(), HistoryCreation), objects_(std::move(objects)) {}
  void Undo() override;
  void Redo() override;
  std::string Describe() const override;

  std::vector<GameObject*> objects_;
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

// The state an edit starts from. Selecting an object notes it (a selection is no edit and makes
// no entry); a record compares the state then with the one noted and makes an entry only for a
// change. Every undo and redo notes the inspected object again.
void NoteTransform(Transform* transform);
void RecordTransform(Transform* transform);
void RecordSelectionTransform(GameObject* object);  // notes only
// An object's own fields and component values as text, and putting such a text back.
std::string ObjectStateText(GameObject& object);
void ApplyObjectState(GameObject& object, const std::string& text);
void NoteObject(GameObject* object);
class Component;
// The editor windows that edit this component let go of it (it is about to be deleted).
void ForgetEditorPointersTo(const Component* component);
// After an inspector item ends: one entry when the object differs from its note.
void RecordObjectEdit(GameObject* object);
void RecordCreation(GameObject* object);
void RecordCreation(const std::vector<GameObject*>& objects);
// One entry for objects moved in (or off) the tree since before was taken; none when none moved.
void RecordPlacement(const std::vector<GameObject*>& objects, const std::vector<TreePlace>& before, const char* what);
std::string HistoryDoneText();
std::string HistoryRedoText();

// Parking hides objects, takes them out of the tree and queues them; unparking puts them back
// where they stood (last children when no places are given) and takes their vector off the queue.
std::vector<ParkedPlace> ParkObjects(const std::vector<GameObject*>& objects);
void UnparkObjects(const std::vector<GameObject*>& objects, const std::vector<ParkedPlace>& places = {});
