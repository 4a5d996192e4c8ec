/*
 * Saves the component as its type name alone and loads no fields.
 */
#include "gamefiles/checkpoint.h"

std::string Checkpoint::Serialize() { return std::string(TypeName) + "\n"; }

bool Checkpoint::Deserialize(std::istream& stream) { return true; }

Component* Checkpoint::Clone() { return new Checkpoint(*this); }
