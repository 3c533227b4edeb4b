#pragma once
// The program's life from start to exit. The run time calls ProgramEntry once; everything after
// start-up happens in event handlers until the message loop ends. Tests and benchmarks that run the
// event loop themselves call StartProgram alone.

void ProgramEntry();

// Runs the global initialiser, registers the clean-up and opens the settings window.
void StartProgram();

// Runs the message loop; when it ends, the program exits with code 0.
void RunProgram();

// Nothing to do: the program-wide variables start at 0 and absent.
void InitGlobals();

// Clean-up routine: gives back the last display line. Registered with the run time, never called by
// the program itself.
void ReleaseGlobals();
