/*
 * Wraps desktop and process services, mostly through SDL, with the Linux and glibc interfaces for
 * memory figures. The clipboard falls back to a string of its own while SDL video is not running.
 * Quitting is a flag that the frame loop polls: `RequestQuit` sets it directly, and `RequestClose`
 * asks the guard first.
 */
#include "engine/platform/system.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <utility>

#include "engine/core/log.h"

namespace morvaine::System {
namespace {

// Holds memory that SDL allocated, which has to go back through `SDL_free`.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// Atomic because a signal handler may set it while the frame loop reads it.
std::atomic<bool> quitRequested = false;
std::function<bool()> closeGuard;

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer keeps a heap of its own, which mallinfo2 does not see.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" size_t __sanitizer_get_heap_size();
#endif

/// Serves while there is no desktop to hold the clipboard.
std::string& OwnClipboard() {
  static std::string text;
  return text;
}

std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}

}  // namespace

std::string Clipboard() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return OwnClipboard();
  const SdlOwned<char> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void SetClipboard(std::string_view text) {
  // The copy serves `Clipboard` without video, and gives SDL the terminated string that a view
  // does not promise.
  OwnClipboard() = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(OwnClipboard().c_str());
}

bool Open(std::string_view target) {
  // A NUL inside the target would cut it short in `c_str`, so that something else than the checked
  // target would open.
  if (target.empty() || target.front() == '-' || target.find('\0') != std::string_view::npos) {
    Log::Error(fmt::format("Refusing to open \"{}\"", target));
    return false;
  }
  const std::string argument(target);
  // An opener reports no result, so handing over the target counts as success.
  if (Opener()) {
    Opener()(argument);
  } else if (SDL_OpenURL(argument.c_str()) != 0) {
    Log::Warning(fmt::format("Cannot open {}: {}", target, SDL_GetError()));
    return false;
  }
  return true;
}

void SetOpener(std::function<void(const std::string&)> opener) { Opener() = std::move(opener); }

std::string Language() {
  const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), &SDL_free);
  const char* language = locales ? locales->language : nullptr;
  // The first locale is the preferred one. A three-letter code such as "fil" gives "en", and so
  // does an empty list.
  return language && SDL_strlen(language) == 2 ? language : "en";
}

MemoryUse Memory() {
  uint64_t totalPages = 0;
  uint64_t residentPages = 0;
  // The first two fields count pages, not bytes: 1000 resident pages of 4096 bytes are 4,096,000
  // bytes. If the file cannot be read, the figure is 0.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  const uint64_t resident = residentPages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
#ifdef __SANITIZE_ADDRESS__
  return {.allocated = __sanitizer_get_current_allocated_bytes(),
          .reserved = __sanitizer_get_heap_size(),
          .resident = resident};
#else
  const auto heap = mallinfo2();
  // glibc counts large blocks that it maps on their own only in `hblkhd`, so they are added to
  // both figures.
  return {.allocated = uint64_t{heap.uordblks} + heap.hblkhd,
          .reserved = uint64_t{heap.arena} + heap.hblkhd,
          .resident = resident};
#endif
}

void RequestQuit() { quitRequested = true; }
bool QuitRequested() { return quitRequested; }
void ForgetQuit() { quitRequested = false; }

void RequestClose() {
  if (!closeGuard || closeGuard()) RequestQuit();
}

void SetCloseGuard(std::function<bool()> guard) { closeGuard = std::move(guard); }

}  // namespace morvaine::System
