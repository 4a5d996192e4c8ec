#pragma once
#include <string>
#include <vector>

// Scenes, prefabs and materials name other files by their Windows path on a line of their own
// ("Resource Files\Textures\a.dds"), and the scene list names the scenes. A rename or move in the
// browser takes every such line along, or is refused with the files that would break.
namespace FileReferences {

// The text files below the browser's root (and the scene list) naming the path: the file itself,
// or for a folder anything below it.
std::vector<std::string> FilesNaming(const std::string& windowsPath);
// Empty when every one of the files can be rewritten; otherwise the refusal, naming them.
std::string WhyNotMovable(const std::vector<std::string>& files);
// Rewrites the lines of the files that name from (or lie below it) to name to. False, with the
// files left as they were named in problem, when a write failed.
bool Follow(const std::vector<std::string>& files, const std::string& from, const std::string& to,
            std::string& problem);
// The line's path after a move of from to to; the line itself when it names neither.
std::string MovedLine(const std::string& line, const std::string& from, const std::string& to);

}  // namespace FileReferences
