#include "system/shell/layerhooks.h"

// Every target reads what the game reads: the layers' hooks go in before the first input (a
// static initialiser, so that targets with an LLVMFuzzerInitialize of their own need nothing).
namespace {
const bool kHooksInstalled = (InstallLayerHooks(), true);
}  // namespace
