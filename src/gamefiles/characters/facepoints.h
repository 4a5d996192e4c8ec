#pragma once
// The centre of the blank face in every frame of the character sheets, as the character art
// generator drew them ("Resource Files/Textures/Characters/heads.txt"): where a worn mask sits.
#include "system/mathutils.h"

class Texture;

namespace FacePoints {

// The face in `frame` (an absolute cell index) of the sheet drawn from `texture`, cut into
// `framesX` x `framesY` cells: a share of the cell from its centre, x right, y up. False when the
// table has no such sheet or frame. The table is read at the first call; a bad line of it is
// named in the debug console and skipped.
bool Of(const Texture* texture, int framesX, int framesY, int frame, vec2& share);

}  // namespace FacePoints
