// Linked only into builds with sanitizers, so that the leak checker reports the game's leaks and no others.

/// What Mesa keeps in its globals would look leaked once SDL has unloaded it, so libraries stay loaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// A block is lost inside D-Bus when SDL starts a video driver.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
