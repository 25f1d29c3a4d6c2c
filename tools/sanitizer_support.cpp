// Linked into every program of the sanitizer build.

extern "C" {

// The GL driver stays loaded, so the leak checker still sees the globals that own its memory.
int dlclose(void* /*library*/) { return 0; }

// D-Bus, which SDL loads under X11, keeps its connection until the process ends.
const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libdbus-1.so\n";
}
}
