#pragma once

#include <iosfwd>

namespace morvaine {

class Driver;

inline constexpr char kScriptHelp[] = R"(A script has one step a line; quote names that hold blanks.
  tap NAME            drag NAME NAME       hover NAME          scroll NAME NOTCHES
  key KEY             type TEXT            wait SECONDS        until NAME
  resize WIDTH HEIGHT list                 screenshot FILE     # a comment
A NAME is a text or an object's name, perhaps after the names of objects above it
("Shop/Harpoon/Buy"); "NAME#2" is the second match. `list` prints what is in view.)";

/// Runs the script's steps, until it ends or the scene asks to quit. A step that fails throws
/// `std::runtime_error`, with its line's number.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace morvaine
