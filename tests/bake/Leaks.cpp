/// Fontconfig keeps its fonts for the whole run behind offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
