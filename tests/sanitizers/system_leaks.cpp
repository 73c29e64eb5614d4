// Linked into the game and into the tests that open SDL's displays in sanitizer builds, so that their leak
// check reports our leaks and not the system's.

// SDL unloads the GL driver as it quits, whereupon all that the driver's globals held would count as lost,
// with no name to suppress it by.
extern "C" int dlclose(void*) { return 0; }

// The D-Bus library loses a buffer when SDL finds no bus to connect to.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
