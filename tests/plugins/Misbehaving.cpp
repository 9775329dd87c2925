#include <cstdio>
#include <cstdlib>
#include <thread>

// The entry point of a VST3 module that never returns from it: it crashes, or with HANGS defined it hangs.
extern "C" bool ModuleEntry (void*)
{
    std::puts ("Checking the licence...");
    std::fflush (stdout);

#ifdef HANGS
    std::this_thread::sleep_for (std::chrono::hours (1));
#endif

    std::abort();
}
