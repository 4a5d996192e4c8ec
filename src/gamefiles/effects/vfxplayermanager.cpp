/*
 * Turns the designer's effect list into pools and lends out idle copies by name. Prefabs,
 * quantities, names and pools share one index, so the lists must stay equally long; FitLists
 * ensures that before OnInit builds from them. The static play calls find the entry through
 * instance, then search its pool for an inactive copy.
 */
#include "gamefiles/effects/vfxplayermanager.h"

#include "gamefiles/effects/vfxplayer.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/fieldvisitor.h"

namespace {
// More copies than this of one effect is a damaged number, not a level design.
constexpr unsigned int kMaxCopiesPerEffect = 1000;
// FitLists caps the entry count at this before resizing: a count of 5000 leaves 1000 entries.
constexpr unsigned int kMaxEntries = 1000;
}  // namespace

// Per effect its prefab, its number of copies and the name game code plays it by.
void VfxPlayerManager::Fields(FieldVisitor& v) {
  EntryLists effects;
  effects.spaced = true;
  // These numbers index the lists in the order they are pushed below: 2 is Names, 0 Prefabs, 1
  // Quantities.
  effects.drawOrder = {2, 0, 1};  // an entry's name first
  effects.lists.push_back({"Prefabs", RecordListOf<Prefab*>(prefabs_, [](FieldVisitor& f, Prefab*& prefab, size_t i) {
                             f.Field(("Prefab " + std::to_string(i)).c_str(), prefab);
                           })});
  effects.lists.push_back({"Quantities", RecordListOf<unsigned int>(quantities_, [](FieldVisitor& f, unsigned int& qty, size_t i) {
                             f.Field(("Qty " + std::to_string(i)).c_str(), qty);
                           })});
  effects.lists.push_back({"Names", RecordListOf<std::string>(names_, [](FieldVisitor& f, std::string& name, size_t i) {
                             f.Field(("Name " + std::to_string(i)).c_str(), name);
                           })});
  v.Entries("Number of prefabs", prefabCount_, effects);
}

std::string VfxPlayerManager::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool VfxPlayerManager::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  // Tested before FitLists runs, since fitting would hide the mismatch.
  if (prefabCount_ > kMaxEntries || prefabs_.size() != prefabCount_ || quantities_.size() != prefabCount_ ||
      names_.size() != prefabCount_)
    LogDebugConsole("VfxPlayerManager: the effect lists do not match \"Number of prefabs\"; fitted to it");
  FitLists();
  return true;
}

// The three lists always hold one element per entry, whatever the file said.
void VfxPlayerManager::FitLists() {
  // The cap comes first because the resizes use it. Missing entries become a null prefab, zero
  // copies and an empty name; surplus ones are dropped.
  if (prefabCount_ > kMaxEntries) prefabCount_ = kMaxEntries;
  prefabs_.resize(prefabCount_, nullptr);
  quantities_.resize(prefabCount_, 0);
  names_.resize(prefabCount_);
}

Component* VfxPlayerManager::Clone() { return new VfxPlayerManager(*this); }

void VfxPlayerManager::OnInit() {
  FitLists();
  for (unsigned int i = 0; i < prefabCount_; ++i) {
    // An entry without a prefab still reaches CreatePool, with a null root, because pools are
    // looked up by entry index.
    GameObject* root = prefabs_[i] ? prefabs_[i]->root : nullptr;
    unsigned int quantity = quantities_[i];
    if (quantity > kMaxCopiesPerEffect) {
      LogDebugConsole("VfxPlayerManager: \"Qty\" of \"" + names_[i] + "\" cut to 1000");
      quantity = kMaxCopiesPerEffect;
    }
    CreatePool(static_cast<int>(quantity), root);
  }
  instance = this;
  CollectComponents();
}

void VfxPlayerManager::OnFree() {
  ClearPools();
  // If another manager has already taken over, freeing this one leaves that newer pointer in
  // place.
  if (instance == this) instance = nullptr;
}

// Linear, exact search; with duplicate names the first entry wins.
int VfxPlayerManager::EntryOf(const std::string& effectName) {
  if (instance == nullptr) return -1;
  for (size_t i = 0; i < instance->names_.size(); ++i)
    if (instance->names_[i] == effectName) return static_cast<int>(i);
  return -1;
}

int32_t VfxPlayerManager::Play(const std::string& effectName, vec2 position, Transform* follow,
                               int32_t animatorState) {
  const int entry = EntryOf(effectName);
  // A known name is not enough: its index must also lie within the pools.
  if (entry < 0 || entry >= static_cast<int>(componentPools.size())) return -1;
  const std::vector<VfxPlayer*>& pool = componentPools[entry];
  for (size_t slot = 0; slot < pool.size(); ++slot) {
    VfxPlayer* player = pool[slot];
    // An active owner means the copy is still in use. With slots 0 and 1 active and 2 asleep, slot
    // 2 is played and returned.
    if (player == nullptr || player->owner->isActive) continue;
    player->transform->SetPosition(follow ? follow->globalPosition : position);
    player->Play(animatorState, follow);
    return static_cast<int32_t>(slot);
  }
  return -1;
}

int32_t VfxPlayerManager::PlayAt(const std::string& effectName, vec2 position, int32_t animatorState) {
  return Play(effectName, position, nullptr, animatorState);
}

int32_t VfxPlayerManager::PlayOn(const std::string& effectName, Transform* follow, int32_t animatorState) {
  // Must come before the call below, which reads the transform's position.
  if (follow == nullptr) return -1;
  return Play(effectName, follow->globalPosition, follow, animatorState);
}

bool VfxPlayerManager::IsPlaying(const std::string& effectName) {
  const int entry = EntryOf(effectName);
  if (entry < 0 || entry >= static_cast<int>(objectPools.size())) return false;
  for (GameObject* copy : objectPools[entry])
    if (copy->isActive) return true;
  return false;
}

void VfxPlayerManager::DrawInspector() {
  if (!InspectFieldsOf(*this)) return;
  // An edit can change the count, so the lists are refitted before the change is announced.
  FitLists();
  OnInspectorChanged();
}
