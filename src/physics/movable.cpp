#include "physics/movable.h"

