#pragma once

// The frame of every fuzzing program: the bytes arrive as a text of their exact size, so the
// address sanitizer sees any read past it. A `std::logic_error` is the reader refusing the text;
// any other exception, a crash or a failed `Expect` is a finding.

#include <string>
#include <string_view>

namespace morvaine::fuzz {

/// A well-formed text of the reader, written as the starting point of the corpus.
std::string SeedText();

/// Reads one text. Defined by each program.
void Read(std::string_view text);

/// Aborts with `what` unless `condition` holds.
void Expect(bool condition, std::string_view what);

}  // namespace morvaine::fuzz
