#pragma once
#include "system/debugconsole.h"
#include "objects/objectregistry.h"
#include "objects/prefab.h"
#include "objects/tag.h"

// Puts back the globals that every import grows, so runs stay independent and memory flat.
inline void ResetObjectGlobals() {
  GameObjectUtility::FreePrefabStorage();  // prefab references load into it
  debugConsoleLog.clear();
  knownTags.assign(1, Tag("None"));
  objectCount = 0;
}
