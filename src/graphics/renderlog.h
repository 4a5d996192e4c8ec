#pragma once
#include <string>

// Problems with resource files and draws that cannot happen: printed and appended to the debug
// console log, never fatal.
void ReportRenderProblem(const std::string& message);

// The same, but only the first time for a given key (a draw skipped every frame warns once).
void ReportRenderProblemOnce(const void* key, const std::string& message);
