#pragma once
#include <string>

namespace Platform {

// The user's Documents folder as a native path: $XDG_DOCUMENTS_DIR, else the XDG_DOCUMENTS_DIR
// entry of $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config), else $HOME/Documents.
// Empty when none of them can be found.
std::string DocumentsFolder();

// The same rule over given values (null or empty for unset), for tests.
std::string FindDocumentsFolder(const char* xdgDocumentsDir, const char* xdgConfigHome,
                                const char* home);

// Reads the XDG_DOCUMENTS_DIR line of a user-dirs.dirs text ("$HOME/..." or an absolute path in
// double quotes). Empty when the text has no usable entry.
std::string ParseUserDirsDocuments(const std::string& text, const std::string& home);

}  // namespace Platform
