#pragma once
#include <string>

// A field of /proc/self/status in kilobytes (VmHWM, VmRSS, RssAnon, ...), -1 when it is missing.
long StatusKilobytes(const std::string& field);
