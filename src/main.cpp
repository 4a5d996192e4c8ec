#include "system/program.h"

int main() { return RunProgram(); }
