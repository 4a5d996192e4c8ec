/*
 * A clone takes over rider_ and riderTimer_ as they stand; the saved text holds neither.
 */
#include "gamefiles/triggeredmovingplatform.h"

std::string TriggeredMovingPlatform::Serialize() { return std::string(TypeName) + "\n"; }

bool TriggeredMovingPlatform::Deserialize(std::istream& stream) { return true; }

Component* TriggeredMovingPlatform::Clone() { return new TriggeredMovingPlatform(*this); }
