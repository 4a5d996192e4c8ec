#pragma once
#include <cstdint>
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
extern GameObject* noticeLine;

namespace PerformanceVisualizer {
bool Load();
void Update();
void Draw();
void FollowCamera();
// One line at the top left of the view, drawn this frame when the text is not empty (a debug
// mode that holds the game says so on screen).
void DrawNotice(const std::string& text);
void MoveTo(float x, float y);
// Deletes the parent object with its lines (shut-down).
void Unload();
}  // namespace PerformanceVisualizer

// The texts of the shown lines, top first: one per mark, the total and the frame rate, then the
// steps let go past the per-frame cap when there were any. With more marks than lines, the first
// marks that fit are shown and the closing lines still follow them.
std::vector<std::string> BuildPerformanceTexts(const std::vector<TimeMark>& marks, float stepSeconds,
                                               float frameSeconds, int64_t stepsDropped = 0);
