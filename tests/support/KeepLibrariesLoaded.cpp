// SDL unloads the graphics driver with its last window. LeakSanitizer would then take whatever the driver's globals
// pointed to for a leak of ours, so the tests never unload a library.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
