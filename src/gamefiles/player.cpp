/*
 * Saves the type name only; form, animation and movement lock are not stored.
 */
#include "gamefiles/player.h"

std::string Player::Serialize() { return std::string(TypeName) + "\n"; }

bool Player::Deserialize(std::istream& stream) { return true; }

Component* Player::Clone() { return new Player(*this); }
