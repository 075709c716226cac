// The test program reads the suppressions for system libraries' leaks (see the file) however
// it is started: by ctest or by hand.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" QUINDLE_SOURCE_DIR "/tests/platform/sdl/lsan-suppressions.txt";
}
