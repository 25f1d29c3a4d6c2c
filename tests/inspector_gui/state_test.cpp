#include <gtest/gtest.h>

#include "inspector_gui/krin.h"
#include "support/inspector_driver.h"

namespace morvaine {
namespace {

using test::InspectorDriver;

TEST(KrinLines, WidgetsShareALineUntilItEnds) {
  InspectorDriver ui([] {
    krin::write("a");
    krin::write({"b", "tip", 40});
    krin::nl();
    krin::nl();
    krin::foldout("c");
    krin::nl_ifFolded(true);
    krin::Click(icon::Add).nl_ifTrue();
    return krin::Click({"d", "tip"}).nl();
  });
  EXPECT_EQ(ui.Text(), "a b|tip\n[>c [Show]]\n[Add] [d|tip]");
}

}  // namespace
}  // namespace morvaine
