/*
 * Draws a help page of nested sections whose open state is kept in function-local statics, so it
 * survives between frames and is shared by each place that shows the page. One number picks the
 * section and another, inside it, the topic; -1 means none. Leaving a section does not reset its
 * inner number, so it reopens on the same topic.
 */
#include <string_view>

#include "inspector_gui/buttons.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/sections.h"
#include "utilities/format.h"

namespace morvaine::LazyLocalization {
namespace {

// `number` must be unique among the calls that share `entered`, and not -1. With `entered` at 1,
// topic 1 draws its way out and its text, while topics 0 and 2 draw nothing.
void Topic(std::string_view title, int& entered, int number, std::string_view text) {
  if (krin::enter(title, entered, number).nl()) krin::writeBig(text);
}

void InspectFaq() {
  static int inspectedFaqQuestion = -1;
  Topic("Can I integrate Painter into my game?", inspectedFaqQuestion, 0,
        "Yes. The painter runs in the game itself: add its component to an object that has a "
        "collider, or paint from your own code with a brush and a stroke.");
  // The text is built on each call, even while the topic is closed. The temporary string lives
  // until `Topic` returns, which is long enough for the view it takes.
  Topic("How do I Save/Load/Undo changes to textures?", inspectedFaqQuestion, 1,
        BwUtils::F("Undo/Redo needs to be enabled per texture in {0}. Otherwise there are just too "
                   "many scenarios when lots of memory will be used due to unwanted backups and "
                   "redo steps.",
                   GetText(MsgPainter::TextureSettings)) +
            "\nTo keep a texture, give it a name and save it. It becomes a PNG file in the "
            "persistent data folder, and loads again under the same name.");
  Topic("What should I be careful about?", inspectedFaqQuestion, 2,
        "A texture is shared by every object that shows it, so a stroke appears on all of them. "
        "Where a mesh uses one part of its texture twice, both places are painted. Strokes that "
        "you have not saved are lost when the program ends.");
}

void InspectPerformanceTips() {
  static int inspectedPerfTip = -1;
  Topic("Slower in Editor in Android/iOS mode", inspectedPerfTip, 0,
        "A desktop that imitates a phone's graphics is slower than either. Judge speed on the "
        "device itself.");
  Topic("Use GPU brush, big brush for CPU is slow.", inspectedPerfTip, 1,
        "A CPU brush visits every pixel under it, so twice the size is four times the work. A GPU "
        "brush draws them all at once.");
  Topic("Sphere brush is the best", inspectedPerfTip, 2,
        "It paints in world space, so its strokes cross texture seams and keep their size all "
        "over the mesh.");
  Topic("Fold In Material", inspectedPerfTip, 3,
        "Whatever is open in an inspector is drawn again in every frame. Close the sections that "
        "you do not need while you paint.");
}

void InspectReleaseNotes() {
  static int inspectedUseful = -1;
  // Tested before the header below can change the number, so the introduction disappears in the
  // call after the click.
  if (inspectedUseful == -1) {
    krin::writeBig("Things that may look like faults of the painter but come from the renderer.");
  }
  krin::enter("MSAA + HDR results in one frame delay", inspectedUseful, 0).nl();
}

void InspectLinks() {
  krin::nl(" Something I often use when writing shaders. ");
  krin::ClickLink("GLSL function reference", "https://docs.gl/").nl();
  krin::ClickLink("An introduction to fragment shaders", "https://thebookofshaders.com/").nl();
  krin::ClickLink("Blend modes", "https://www.w3.org/TR/compositing-1/").nl();
}

}  // namespace

bool InspectPainterDocumentation() {
  static int inspectingSection = -1;
  if (inspectingSection == -1) krin::writeBig(GetDescription(MsgPainter::AboutTintwrightPainter));
  // A click changes the number partway through these calls. Entering 0 hides headers 1 to 3 at
  // once; leaving 3 brings back headers 0 to 2 only in the next call, as they have already been
  // passed.
  if (krin::enter("FAQ", inspectingSection, 0).nl()) InspectFaq();
  if (krin::enter("Performance/Quality tips", inspectingSection, 1).nl()) InspectPerformanceTips();
  if (krin::enter("Good to know, release notes", inspectingSection, 2).nl()) InspectReleaseNotes();
  if (krin::enter("Useful Links", inspectingSection, 3).nl()) InspectLinks();
  return false;
}

}  // namespace morvaine::LazyLocalization
