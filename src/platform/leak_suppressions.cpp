// Compiled into every program of a sanitized build (not into the game's library, where nothing
// would pull it in). The system's D-Bus library, which SDL opens for a window on X11, keeps
// memory it never gives back: the leak check leaves that library's allocations out, so a normal
// quit ends with status 0 and a leak of ours still fails the run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
