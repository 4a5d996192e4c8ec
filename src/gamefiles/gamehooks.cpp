#include "gamefiles/gamehooks.h"

#include "gamefiles/componentregistry.h"
#include "objects/componenttype.h"
#include "objects/scenelist.h"
#include "ui/buttoncallbacks.h"

void InstallGameHooks() {
  componentTypeLookup = FindComponentType;
  showWinScreen = ShowWinScreen;
}
