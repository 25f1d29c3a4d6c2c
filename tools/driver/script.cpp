/*
 * Reads a script line by line and turns each step into a call on the driver. Every line gets its
 * own argument reader, which hands out words and numbers from left to right; the first word picks
 * the step and so what is read next. Whatever a step throws ends the script, rethrown with the
 * number of its line.
 */
#include "driver/script.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

#include "driver/driver.h"
#include "driver/screen_targets.h"
#include "engine/platform/system.h"

namespace morvaine {
namespace {

class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  std::string Word() {
    std::string word;
    // `std::quoted` takes "Buy now" in quotes as one word and drops the quotes; without them the
    // word ends at the blank.
    if (!(words_ >> std::quoted(word))) throw std::runtime_error("An argument is missing");
    return word;
  }

  /// The last argument needs no quotes.
  std::string Rest() {
    // Words are joined again by single blanks, so a longer run of blanks survives only inside
    // quotes.
    std::string rest = Word();
    while (!AtEnd()) rest += " " + Word();
    return rest;
  }

  float Number() {
    float number = 0;
    if (!(words_ >> number)) throw std::runtime_error("A number is missing");
    return number;
  }

  bool AtEnd() { return (words_ >> std::ws).eof(); }

 private:
  std::istringstream words_;
};

void RunStep(Driver& driver, Arguments arguments, std::ostream& output) {
  if (arguments.AtEnd()) return;
  const std::string step = arguments.Word();
  // Only a first word that starts with "#" makes a comment; in `tap Buy#2` the mark stays in the
  // name.
  if (step.starts_with('#')) return;

  if (step == "tap") {
    driver.Tap(arguments.Rest());
  } else if (step == "drag") {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed.
    const std::string from = arguments.Word();
    driver.Drag(from, arguments.Rest());
  } else if (step == "hover") {
    driver.Hover(arguments.Rest());
  } else if (step == "scroll") {
    const std::string name = arguments.Word();
    driver.Scroll(name, arguments.Number());
  } else if (step == "key") {
    const std::string name = arguments.Word();
    // A single digit gets the enum's prefix, so "5" looks up "Digit5". The mask keeps the value in
    // the range `std::isdigit` accepts.
    const auto key =
        ParseEnum<Key>(name.size() == 1 && std::isdigit(name[0] & 0xFF) ? "Digit" + name : name);
    if (!key) throw std::runtime_error("There is no key " + name);
    driver.Press(*key);
  } else if (step == "type") {
    driver.Type(arguments.Rest());
  } else if (step == "wait") {
    driver.Wait(arguments.Number());
  } else if (step == "until") {
    driver.Until(arguments.Rest());
  } else if (step == "resize") {
    const int width = RoundToInt(arguments.Number());
    driver.Resize({width, RoundToInt(arguments.Number())});
  } else if (step == "list") {
    output << DescribeScreen() << std::flush;
  } else if (step == "screenshot") {
    driver.Screenshot(arguments.Rest());
  } else {
    throw std::runtime_error("There is no step " + step);
  }
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
  int number = 1;
  // A request to quit is noticed before another line is read. Blank lines and comments are counted
  // too, so the number matches the script's own lines.
  for (std::string line; !System::QuitRequested() && std::getline(script, line); ++number) {
    try {
      RunStep(driver, Arguments(line), output);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("Line {}: {}", number, error.what()));
    }
  }
}

}  // namespace morvaine
