#pragma once

// Lowers the calling thread's share of a busy core for good: the window's
// thread, wanting the same core, then waits little for it. For threads that
// run background work only (the application's thread is left as it is);
// the threads they start inherit it.
void lowerThreadPriority();
