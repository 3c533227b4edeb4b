#pragma once
// The program's life from start to exit. The run time calls ProgramEntry once; everything after
// start-up happens in event handlers until the message loop ends.

void ProgramEntry();

// The program-wide variables start at 0 and absent, as the process already holds them.
void InitGlobals();

// Clean-up routine: gives back the last display line. Registered with the run time, never called by
// the program itself.
void ReleaseGlobals();
