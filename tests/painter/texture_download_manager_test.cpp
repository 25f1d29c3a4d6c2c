#include "painter/core/texture_download_manager.h"

#include <gtest/gtest.h>

#include "support/inspector_driver.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

// The list editor's "Add" puts in an empty element: every walk of the list must pass it by.
TEST(TextureDownloadManager, AnElementAddedInTheListEditorIsPassedBy) {
  TextureDownloadManager manager;
  test::InspectorDriver ui(manager);
  ui.Click("Add New element to a list");
  ui.Draw();
  EXPECT_EQ(manager.StartDownload("file:hull.png"), 1);
  EXPECT_EQ(manager.GetURL(1), "file:hull.png");
  EXPECT_EQ(manager.GetURL(0), "");
  manager.Dispose();
  EXPECT_EQ(manager.GetURL(1), "");
  test::TakeErrors();
}

}  // namespace
}  // namespace morvaine
