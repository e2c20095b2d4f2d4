// The process probe: a build of the program file for the process tests. It reports, to the file named by
// MORVANTA_TRACE, every handler that runs and the run of the exit routine; and MORVANTA_FAULT makes a run-time
// error happen: "description" (the stored descriptions fail their check), "window" (a control cannot be created)
// or "alloc:SIZE[:SKIP]" (the allocation of SIZE bytes fails, after SKIP of them succeeded), or
// "preview-alloc:SIZE" (the same, armed when a preview request starts).
#pragma once

void ArmProbe();
// After the end-of-run clean-up: reports the owned values still outstanding.
void ReportOutstandingValues();
