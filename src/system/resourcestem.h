#pragma once
#include <string>

// Name of a shader, texture or material: the text after the last '\' up to the last '.'.
// Only the backslash separates folders, so "a/b.sha" keeps its folder: "a/b".
std::string ResourceStem(const std::string& path);
