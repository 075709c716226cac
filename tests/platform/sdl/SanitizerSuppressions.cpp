// What the sanitizers are to ignore in system libraries, however the test program is started:
// by ctest or by hand.

// Leaks of libraries the window loads and unloads (see the file).
extern "C" const char* __lsan_default_options() {
  return "suppressions=" QUINDLE_SOURCE_DIR "/tests/platform/sdl/lsan-suppressions.txt";
}

// Mesa's software GL driver (llvmpipe, in the *_dri.so drivers) tears down its own worker
// threads' locks unsynchronised when the window closes; its code is not instrumented, so
// ThreadSanitizer cannot see its ordering.
extern "C" const char* __tsan_default_suppressions() {
  return "race:_dri.so\n";
}
