#include "gamefiles/platformercharacter.h"

