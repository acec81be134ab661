// Linked into every program of a sanitizer build. Leaks that belong to the
// system libraries under Qt, not to Tavrin, are left out of reports: the D-Bus
// connection kept until exit; what fontconfig keeps of the fallback fonts Qt
// asks it for when a text holds an unusual character; and the Wayland
// protocol objects Qt's wayland platform leaves to the process's end.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libwayland-client.so\n";
}
