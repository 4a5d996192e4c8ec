#pragma once
#include <string>
#include <vector>

#include "system/timemarks.h"

class GameObject;

// Twenty text lines that follow the camera and show each time mark's share of one fixed step,
// their total and the frame rate, while showPerformance is set (Ctrl+Shift+F9).

constexpr int kPerformanceLineCount = 20;

extern GameObject* performanceParent;
extern GameObject* performanceLines[kPerformanceLineCount];
extern bool showPerformance;

namespace PerformanceVisualizer {
bool Load();
void Update();
void Draw();
void FollowCamera();
void MoveTo(float x, float y);
// Deletes the parent object with its lines (shut-down).
void Unload();
}  // namespace PerformanceVisualizer

// The texts of the shown lines, top first: one per mark, the total and the frame rate. With more
// marks than lines, the first marks that fit are shown and the total and rate still close them.
std::vector<std::string> BuildPerformanceTexts(const std::vector<TimeMark>& marks, float stepSeconds,
                                               float frameSeconds);
