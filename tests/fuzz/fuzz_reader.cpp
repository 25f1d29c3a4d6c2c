#include "fuzz_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "painter/core/painter_system.h"
#include "painter/wiring/painter_registration.h"

namespace morvaine::fuzz {

void Expect(bool condition, std::string_view what) {
  if (condition) return;
  std::fprintf(stderr, "expectation failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace morvaine::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace morvaine;
  // Damaged text is reported in the log; printing each report would cost more than reading it.
  Log::SetSink([](LogLevel, std::string_view) {});
  // No record made here may reach for the painter camera.
  PainterSystem::applicationIsQuitting = true;
  RegisterPainterTypes();
  // MORVAINE_FUZZ_SEED=file writes the seed text there instead of fuzzing.
  if (const char* seed = std::getenv("MORVAINE_FUZZ_SEED")) {
    std::ofstream(seed, std::ios::binary) << fuzz::SeedText();
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of the exact size: a string would keep a terminator past the end.
  const auto copy = std::make_unique<char[]>(size);
  std::copy_n(data, size, copy.get());
  try {
    morvaine::fuzz::Read(std::string_view(copy.get(), size));
  } catch (const std::logic_error&) {
  }
  return 0;
}
