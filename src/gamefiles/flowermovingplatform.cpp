/*
 * Saves only its own type line and does not call the base's serializer.
 */
#include "gamefiles/flowermovingplatform.h"

std::string FlowerMovingPlatform::Serialize() { return std::string(TypeName) + "\n"; }

bool FlowerMovingPlatform::Deserialize(std::istream& stream) { return true; }

Component* FlowerMovingPlatform::Clone() { return new FlowerMovingPlatform(*this); }
