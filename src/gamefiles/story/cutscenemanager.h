#pragma once
#include <cstdint>
#include <vector>

#include "objects/component.h"

class CutscenePage;
class GameObject;
class PartialCircleRenderer;

// Runs the pages below its descendant "Pages" one after another, lets the player skip the whole
// cutscene by holding Shift for "Skip Time" (the "SkipUI" circle fills meanwhile), and loads the
// next scene after the last page.
class CutsceneManager : public Component {
 public:
  static constexpr const char* TypeName = "class CutsceneManager";
  static constexpr float kSkipFillDelay = 0.2f;

  uint64_t pageCount_ = 0;
  std::vector<CutscenePage*> pages_;
  uint64_t currentPage_ = 0;
  PartialCircleRenderer* skipUI_ = nullptr;
  GameObject* pressToContinue_ = nullptr;
  float skipTime_ = 0.0f;
  float skipTimer_ = 0.0f;
  bool started_ = false;
  GameObject* skipObject_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  GameObject* FindAmongChildren(const char* name) const;
  void UpdatePrompt(const CutscenePage* page);
  void SetSkipFill(float fill);
};
