#include "physics/collider.h"

