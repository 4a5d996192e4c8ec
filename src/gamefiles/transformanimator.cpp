/*
 * Saving writes one line with the type name; loading leaves the stream untouched.
 */
#include "gamefiles/transformanimator.h"

std::string TransformAnimator::Serialize() { return std::string(TypeName) + "\n"; }

bool TransformAnimator::Deserialize(std::istream& stream) { return true; }

Component* TransformAnimator::Clone() { return new TransformAnimator(*this); }
