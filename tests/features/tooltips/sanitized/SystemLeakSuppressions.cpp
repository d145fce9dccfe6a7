// The tooltip tests draw on a real window: the system's display and bus
// libraries that SDL opens keep allocations for the life of the process.
// LeakSanitizer reads this list at exit; the program's own code is never
// named in it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libgallium\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n";
}
