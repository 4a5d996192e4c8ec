/*
 * Defines the single shared list that the header declares extern; it starts empty.
 */
#include "gamefiles/platformercharacter.h"

std::vector<PlatformerCharacter*> PlatformerCharacterList;

