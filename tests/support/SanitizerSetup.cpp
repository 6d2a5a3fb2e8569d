// SDL unloads the graphics driver with its last window. LeakSanitizer would then take whatever the driver's globals
// pointed to for a leak of ours, so the tests never unload a library.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The sanitizer guesses the size of a loaded library's thread-local block from its address. Now and then it guesses
// wrong, and the leak check crashes scanning it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
