#include "components/cameracontroller.h"

