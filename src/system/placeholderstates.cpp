/*
 * Builds the menu record from NoOpState, so its callbacks can be called harmlessly.
 */
#include "system/placeholderstates.h"

ProgramState PlaceholderMenuStateRecord() { return NoOpState(); }
