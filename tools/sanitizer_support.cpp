// Linked into every program of the sanitizer build.

extern "C" {

// The GL driver stays loaded, so the leak checker still sees the globals that own its memory.
int dlclose(void* /*library*/) { return 0; }

// At exit the leak checker walks the threads' dynamic thread-local storage, and the software GL
// driver's threads leave it an entry whose bounds are nonsense: the checker's own tracer then
// crashes. Storage reached only through such entries is not taken as a root.
const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "intercept_tls_get_addr=0";
}

// D-Bus, which SDL loads under X11, keeps its connection until the process ends.
const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libdbus-1.so\n";
}
}
