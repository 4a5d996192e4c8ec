#include "gamefiles/characters/dataresetter.h"

#include "gamefiles/characters/player.h"

std::string DataResetter::Serialize() { return std::string(TypeName) + "\n"; }

bool DataResetter::Deserialize(std::istream&) { return true; }

Component* DataResetter::Clone() { return new DataResetter(*this); }

// The live mask (Mask::instance) is left as it is: the reset touches the stored data only.
void DataResetter::OnInit() { Player::ResetModeData(); }
