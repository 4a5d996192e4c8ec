#pragma once
#include <random>
#include <vector>

#include "system/mathutils.h"
#include "managers/manager.h"

class GameObject;
class Prefab;

// Releases waves of prefab copies every "Spawn Frequency (seconds)": over its box from a pool
// of 30 copies (each back after "Lifetime"), or as new children around its circle.
class PrefabSpawner : public Manager<GameObject> {
 public:
  static constexpr const char* TypeName = "class PrefabSpawner";
  static constexpr int kPoolSize = 30;

  enum Mode : unsigned int { BoxMode = 0, CircleMode = 2 };

  struct LiveCopy {
    GameObject* copy = nullptr;
    float lifetimeLeft = 0.0f;
  };

  bool simulateInEditor_ = false;  // "Simulate in editor", not stored
  bool defaultOn_ = false;         // "Default On?"
  vec2 boxMin_{0.0f, 0.0f};
  vec2 boxMax_{0.0f, 0.0f};
  float radius_ = 0.0f;
  float spawnFrequency_ = 0.0f;    // "Spawn Frequency (seconds)"
  int spawnCount_ = 0;             // "Spawn Count"
  unsigned int mode_ = BoxMode;
  Prefab* prefab_ = nullptr;       // "Prefab to spawn"
  float waveTimer_ = 0.0f;
  float lifetime_ = 0.0f;          // "Lifetime"
  std::vector<LiveCopy> liveCopies_;
  std::mt19937 generator_;
  bool simulationStarted_ = false;
  int circleSpawnCount_ = 0;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void LateUpdate() override;
  void EditorUpdate() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  void SpawnBoxWave();
  void SpawnCircleWave();
  GameObject* TakeIdleCopy() const;
};
