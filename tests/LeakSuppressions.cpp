// Linked into every test program: allocations that system libraries keep until exit and never
// free, which the leak checker would otherwise report against whichever test loaded them.
extern "C" const char* __lsan_default_suppressions() {
    // SDL talks to D-Bus once a display is present, and libdbus keeps its connection buffers.
    return "leak:libdbus-1.so\n";
}
