#pragma once

// Marks the program as running for as long as it runs: on Windows a named mutex
// ("Global\PelorinRunning") that the installer looks for before it replaces the programs'
// files, which Windows keeps while they run. Elsewhere nothing.
void HoldRunningMark();
