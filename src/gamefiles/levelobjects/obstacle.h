#pragma once
#include <vector>

#include "objects/component.h"

class GameObject;

// Objects hit recently, each spared until its timer reaches the interval.
struct RecentHits {
  std::vector<GameObject*> objects;
  std::vector<float> timers;

  bool Contains(const GameObject* object) const;
  void Add(GameObject* object);
  // Every timer advances; entries whose timer reached the interval are dropped.
  void Advance(float dt, float interval);
  void Clear();
};

// Hazard damage: the object's Mask, else its Character, else its parent's Character; no source,
// forwarded to a riding mask. Nothing for an object without any.
void DamageTouchedObject(GameObject* object, float damage);

// Contact-damage base: a damage amount and how long a hit object is spared.
class Obstacle : public Component {
 public:
  static constexpr const char* TypeName = "class Obstacle";

  float damage_ = 0.0f;              // "Damage"
  float timeBetweenDamages_ = 0.0f;  // "Time Between Damages"
  RecentHits hits_;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnFree() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

 protected:
  std::string ObstacleBlock();
  bool ReadObstacleBlock(std::istream& stream);
};
