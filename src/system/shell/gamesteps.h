#pragma once

// The fixed steps of a frame as the level and the launcher menu run them: each step reads the
// keyboard and the pads, runs the state's own step, serves the debug hot keys and uses up the
// wheel turn. Runs stepCount steps.
void RunGameSteps(void (*fixedUpdate)());
