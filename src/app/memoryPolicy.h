#pragma once

// The C library's heap as the program wants it, set before any thread runs:
// one heap for all threads that keeps what is freed for the next use.
// Software GL bins the triangles of each big draw in blocks it frees once
// they are drawn; given back to the system, they were faulted in again by
// the next draw, a third of the first picture of a 2 M-facet model. Blocks
// of 32 MB and more still come from and go back to the system.
void keepFreedMemory();
