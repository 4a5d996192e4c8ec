/*
 * Shows timing figures and a notice as text objects grouped under one parent. Load creates them
 * hidden and must come first; without it the other functions find null pointers and do nothing.
 * Update writes the texts and activates as many lines as it needs, Draw renders those, and
 * FollowCamera shifts the lines with the camera. The notice line is handled apart, by DrawNotice
 * alone.
 */
#include "components/performancevisualizer.h"

#include <cstdio>

#include "components/fontrenderer.h"
#include "graphics/camera.h"
#include "graphics/renderlayer.h"
#include "objects/gameobject.h"
#include "system/programstate.h"

namespace {

std::string Format(const char* format, double value) {
  char buffer[64];
  // snprintf cuts longer output to 63 characters and still terminates it.
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

std::vector<std::string> BuildPerformanceTexts(const std::vector<TimeMark>& marks, float stepSeconds,
                                               float frameSeconds, int64_t stepsDropped) {
  std::vector<std::string> texts;
  // Reserves room for the closing lines: 18 marks fit, or 17 when steps were dropped. Update
  // indexes performanceLines by text position, so the result must never exceed
  // kPerformanceLineCount.
  const size_t markLines = kPerformanceLineCount - (stepsDropped > 0 ? 3 : 2);
  float total = 0.f;
  for (const TimeMark& mark : marks) {
    const float share = mark.seconds * 100 / stepSeconds;
    // Marks that get no line still count towards the total. A mark of 0.004 s in a step of 0.02 s
    // adds 20 percent.
    total += share;
    if (texts.size() < markLines) texts.push_back(mark.name + Format(" : %.2f%%", share));
  }
  texts.push_back(Format("Total frame percentage : %.2f%%", total));
  texts.push_back(Format("FPS : %f", 1 / frameSeconds));
  if (stepsDropped > 0) texts.push_back("Steps dropped : " + std::to_string(stepsDropped));
  return texts;
}

GameObject* performanceParent = nullptr;
GameObject* performanceLines[kPerformanceLineCount] = {};
bool showPerformance = false;
GameObject* noticeLine = nullptr;

namespace {

constexpr float kLineLeft = -75.0f;
constexpr float kLineTop = 390.0f;
constexpr float kLineSpacing = 25.0f;
constexpr float kNoticeLeft = -620.0f;
constexpr float kNoticeTop = 330.0f;

void SetLineText(GameObject* line, const std::string& text) {
  if (FontRenderer* font = line->GetComponent<FontRenderer>()) font->SetPlainText(text);
}

}  // namespace

namespace PerformanceVisualizer {

bool Load() {
  try {
    performanceParent = new GameObject("Performance Text Parent");
    for (int i = 0; i < kPerformanceLineCount; ++i) {
      GameObject* line = new GameObject("PerformanceText");
      line->AddComponent<FontRenderer>(0.75f, 0.75f, 0.75f);
      line->transform.SetPosition(kLineLeft, kLineTop - kLineSpacing * i);
      line->transform.SetScale(0.5f, 0.5f);
      line->SetActive(false, true);
      performanceParent->transform.AddChild(line);
      performanceLines[i] = line;
    }
    noticeLine = new GameObject("NoticeText");
    noticeLine->AddComponent<FontRenderer>(1.0f, 0.85f, 0.3f);
    noticeLine->transform.SetScale(0.6f, 0.6f);
    noticeLine->SetActive(false, true);
    performanceParent->transform.AddChild(noticeLine);
  } catch (...) {
    return false;
  }
  return true;
}

void Update() {
  if (!showPerformance || !performanceParent) return;
  // Hides all lines first, so that a shorter list leaves no stale line from the previous update
  // visible.
  for (GameObject* line : performanceLines) line->SetActive(false, true);
  const std::vector<std::string> texts = BuildPerformanceTexts(timeMarks, fixedDeltaTime, frameTime, droppedSteps);
  for (size_t i = 0; i < texts.size(); ++i) {
    SetLineText(performanceLines[i], texts[i]);
    performanceLines[i]->SetActive(true, true);
  }
}

void Draw() {
  if (!showPerformance || !performanceParent) return;
  for (GameObject* line : performanceLines) {
    // Update fills lines from the top without gaps, so the first inactive one ends the list.
    if (!line->isActive) break;
    RenderManager::RenderObject(line);
  }
}

void DrawNotice(const std::string& text) {
  if (!noticeLine) return;
  FontRenderer* font = noticeLine->GetComponent<FontRenderer>();
  if (text.empty() || !font) {
    noticeLine->SetActive(false, true);
    return;
  }
  if (font->text != text) font->SetPlainText(text);
  noticeLine->SetActive(true, true);
  // Subtracting the camera position keeps the line in place on screen, as MoveTo does for the
  // others. The position has just changed, so the world matrix is refreshed before drawing.
  noticeLine->transform.SetPosition(kNoticeLeft - static_cast<float>(Camera::pixelPosition.x),
                                    kNoticeTop - static_cast<float>(Camera::pixelPosition.y));
  noticeLine->transform.UpdateWorldMatrix();
  RenderManager::RenderObject(noticeLine);
}

void MoveTo(float x, float y) {
  if (!performanceParent) return;
  for (int i = 0; i < kPerformanceLineCount; ++i) {
    performanceLines[i]->transform.SetPosition(kLineLeft - x, kLineTop - y - kLineSpacing * i);
  }
}

void FollowCamera() {
  MoveTo(static_cast<float>(Camera::pixelPosition.x), static_cast<float>(Camera::pixelPosition.y));
}

// The lines and the notice go with their parent, so their pointers are cleared too; the null
// checks above then turn later calls into no-ops.
void Unload() {
  if (performanceParent) GameObject::Destroy(performanceParent);
  performanceParent = nullptr;
  noticeLine = nullptr;
  for (GameObject*& line : performanceLines) line = nullptr;
}

}  // namespace PerformanceVisualizer
