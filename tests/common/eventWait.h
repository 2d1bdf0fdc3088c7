#pragma once

// How long a test waits for what another thread or process brings about: it
// ends as soon as that happens, so the bound only ends a wait that would
// never end, with the check that failed named. A loaded machine stays well
// within it; each test function's own watchdog is longer still.
constexpr int kEventWaitMs = 120000;
