#include "gamefiles/controllablecharacter.h"

