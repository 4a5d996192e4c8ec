#include "ui/interactableui.h"

