/*
 * Saves the type line alone; loading neither reads nor fails.
 */
#include "gamefiles/friendai.h"

std::string FriendAI::Serialize() { return std::string(TypeName) + "\n"; }

bool FriendAI::Deserialize(std::istream& stream) { return true; }

Component* FriendAI::Clone() { return new FriendAI(*this); }
