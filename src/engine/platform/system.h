#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// Services of the operating system.
namespace morvaine::System {

std::string Clipboard();
void SetClipboard(std::string_view text);

/// Opens a link, a mail link or a folder in the user's program for it. The target is passed as one
/// argument, with no shell. An empty target, or one that would read as an option, is logged and
/// refused.
bool Open(std::string_view target);
/// Sends the targets that `Open` accepts to `opener` instead of the desktop.
void SetOpener(std::function<void(const std::string& target)> opener);

/// The user's language as a two-letter code; "en" when it is not known.
std::string Language();

struct MemoryUse {
  uint64_t allocated = 0;  ///< Bytes of the heap in use.
  uint64_t reserved = 0;   ///< Bytes that the heap holds from the system.
  uint64_t resident = 0;   ///< Bytes of the whole process in physical memory.
};
MemoryUse Memory();

/// Asks the frame loop to end after this frame. Safe in a signal handler.
void RequestQuit();
bool QuitRequested();
/// Forgets a quit that was asked for, as a process that runs the frame loop again starts.
void ForgetQuit();

/// What closing the window does: quits, unless the guard says no, as a tool does that asks first
/// about work not yet saved and quits itself once told to. Signals quit whatever the guard says.
void RequestClose();
/// The guard returns whether the window may close now; none lets it always close.
void SetCloseGuard(std::function<bool()> guard);

}  // namespace morvaine::System
