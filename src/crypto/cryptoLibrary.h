#pragma once

// Starts libcrypto without its exit-time clean-up; called before each first use.
// That clean-up would run while thread-pool threads still hold their per-thread
// random generators, which are then neither freed nor reachable.
void initCryptoLibrary();
