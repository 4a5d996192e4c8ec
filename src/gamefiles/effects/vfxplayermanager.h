#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "system/mathutils.h"
#include "managers/manager.h"

class Prefab;
class Transform;
class VfxPlayer;

// Builds one pool of inactive copies per named effect prefab at level start; game code plays
// effects by name.
class VfxPlayerManager : public Manager<VfxPlayer> {
 public:
  static constexpr const char* TypeName = "class VfxPlayerManager";

  static inline VfxPlayerManager* instance = nullptr;  // the running level's manager

  unsigned int prefabCount_ = 0;  // "Number of prefabs"
  std::vector<Prefab*> prefabs_;
  std::vector<unsigned int> quantities_;
  std::vector<std::string> names_;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void OnFree() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // Plays the named effect at a position; the pool slot, or -1 when no manager exists, the name
  // is unknown or every effect of the pool is busy. Until the pools exist: always -1.
  static int32_t PlayAt(const std::string& effectName, vec2 position, int32_t animatorState);
  // The same, starting at the transform's position and following it.
  static int32_t PlayOn(const std::string& effectName, Transform* follow, int32_t animatorState);
  static bool IsPlaying(const std::string& effectName);

 private:
  static int EntryOf(const std::string& effectName);
  static int32_t Play(const std::string& effectName, vec2 position, Transform* follow, int32_t animatorState);
  void FitLists();
};
