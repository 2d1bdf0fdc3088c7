#pragma once

// Leaves what is allocated while it lives out of the leak checker's report.
// Only builds with the address sanitizer have a leak checker; elsewhere this
// does nothing.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define KORV_LEAK_CHECKER 1
#endif
#endif
#if !defined(KORV_LEAK_CHECKER) && (defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_LEAK__))
#define KORV_LEAK_CHECKER 1
#endif

#ifdef KORV_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>

class LeakCheckPause
{
public:
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};
#else
class LeakCheckPause
{
public:
    LeakCheckPause() {}
    ~LeakCheckPause() {}
};
#endif
