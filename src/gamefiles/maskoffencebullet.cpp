/*
 * Writes the type name as the whole saved form, so loading consumes no input.
 */
#include "gamefiles/maskoffencebullet.h"

std::string MaskOffenceBullet::Serialize() { return std::string(TypeName) + "\n"; }

bool MaskOffenceBullet::Deserialize(std::istream& stream) { return true; }

Component* MaskOffenceBullet::Clone() { return new MaskOffenceBullet(*this); }
