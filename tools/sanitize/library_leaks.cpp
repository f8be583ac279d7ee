// Linked into the programs only when they are built with the sanitizers: what the system's
// libraries leave behind is not reported as our leak.

// The GL driver unloads its parts when the last context goes. What they still held at that moment
// would be reported as leaked from a module that no longer exists, with no way to tell it from a
// leak of ours, so no shared library is ever unloaded.
extern "C" int dlclose(void*) { return 0; }

// The window's connection to the session bus keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// The leak checker's record of the threads' dynamic TLS blocks goes stale with this C library, and
// its tracer then crashes reading one at exit, failing a run that leaked nothing. Without that
// record it still scans every thread's stack, registers and static TLS.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
