// The process probe: a build of the program file for the process tests. It reports, to the file named by
// MORVANTA_TRACE, every handler that runs and the run of the exit routine; and MORVANTA_FAULT makes a run-time
// error happen: "description" (the stored descriptions fail their check), "window" (a control cannot be created)
// or "alloc:SIZE[:SKIP]" (the allocation of SIZE bytes fails, after SKIP of them succeeded).
#pragma once

void ArmProbe();
