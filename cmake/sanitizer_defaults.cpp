// Linked into every program of a sanitizer build. Leaks that belong to the
// system libraries under Qt (the D-Bus connection kept until exit), not to
// Tavrin, are left out of reports; so is what fontconfig keeps of the
// fallback fonts Qt asks it for when a text holds an unusual character.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
