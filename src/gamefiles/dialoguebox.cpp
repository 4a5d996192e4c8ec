/*
 * Saves its type name only; Clone relies on the copy constructor.
 */
#include "gamefiles/dialoguebox.h"

std::string DialogueBox::Serialize() { return std::string(TypeName) + "\n"; }

bool DialogueBox::Deserialize(std::istream& stream) { return true; }

Component* DialogueBox::Clone() { return new DialogueBox(*this); }
