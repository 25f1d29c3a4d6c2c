/*
 * Fades in a text one space-separated word at a time, as a coroutine that resumes each frame.
 * fadeTimer runs from 1 down to 0 for the current word; below 0, the routine waits out the word's
 * punctuation and moves `shown` to the next one.
 */
#include "utilities/text_animation.h"

#include <string_view>

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "utilities/rich_text.h"

namespace morvaine::DeRader {
namespace {

float PauseAfter(std::string_view word) {
  if (word.ends_with('!')) return 0.6f;
  if (word.ends_with('.')) return 0.4f;
  if (word.ends_with(',')) return 0.2f;
  if (word.ends_with(':')) return 0.15f;
  return 0;
}

}  // namespace

Routine TextAnimation(std::string fullText, std::function<void(const std::string&)> feed,
                      float characterFadeInSpeed) {
  // A view into the coroutine's own copy of the parameter, so it stays valid across each co_await.
  const std::string_view text = fullText;
  std::size_t shown = 0;  // where the fading word starts; past the end once all are shown
  const auto word = [&] { return text.substr(shown, text.find(' ', shown) - shown); };
  float fadeTimer = 1;
  float fadeSpeed = characterFadeInSpeed * 0.1f;

  while (true) {
    fadeTimer -= Time::Delta() * fadeSpeed;
    if (fadeTimer < 0) {
      for (float pause = PauseAfter(word()); pause > 0;) {
        pause -= Time::Delta();
        co_await NextFrame{};
      }

      // Tags and extra spaces have nothing to fade.
      do {
        // The added 1 steps over the space, and takes `shown` past the end after the last word.
        // The size test must come before word(), whose substr would throw there.
        shown += word().size() + 1;
      } while (shown <= text.size() && (word().empty() || word().starts_with('<')));
      if (shown > text.size()) break;

      // Adding 1 rather than setting it carries the overshoot of the last frame into the next
      // word.
      fadeTimer += 1;
      fadeSpeed = characterFadeInSpeed / static_cast<float>(Utf8::Utf16Length(word()) + 1);
    }

    feed(fullText.substr(0, shown) + HtmlTagAlpha(1 - fadeTimer) + std::string(word()) +
         HtmlTagAlpha(0) + fullText.substr(shown + word().size()));
    co_await NextFrame{};
  }
  feed(fullText);
}

}  // namespace morvaine::DeRader
