/*
 * Serializes to the type name line alone, and Deserialize accepts without reading the stream.
 */
#include "gamefiles/backgroundscroller.h"

std::string BackgroundScroller::Serialize() { return std::string(TypeName) + "\n"; }

bool BackgroundScroller::Deserialize(std::istream& stream) { return true; }

Component* BackgroundScroller::Clone() { return new BackgroundScroller(*this); }
