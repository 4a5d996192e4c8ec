/*
 * The saved form is one line with the type name, so Deserialize has nothing to read.
 */
#include "gamefiles/backgroundparallaxscroller.h"

std::string BackgroundParallaxScroller::Serialize() { return std::string(TypeName) + "\n"; }

bool BackgroundParallaxScroller::Deserialize(std::istream& stream) { return true; }

Component* BackgroundParallaxScroller::Clone() { return new BackgroundParallaxScroller(*this); }
