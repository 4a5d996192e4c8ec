/*
 * Writes just a type name line, reads nothing back and clones by copying.
 */
#include "gamefiles/bosscontrols.h"

std::string BossControls::Serialize() { return std::string(TypeName) + "\n"; }

bool BossControls::Deserialize(std::istream& stream) { return true; }

Component* BossControls::Clone() { return new BossControls(*this); }
