#pragma once

#include <string>

#include "inspector_gui/collection.h"
#include "inspector_gui/list_editor.h"

namespace morvaine::krin {

/// One drawing of a collection whose elements can be entered: its header, its rows, and the
/// inspector of the entered element. Making one draws the header.
class ListView {
 public:
  /// The entered index is kept in `inspected`, or else in the heading's metadata, or else nowhere.
  ListView(const ListHeading& heading, const Collection& collection, int* inspected = nullptr);
  ListView(const ListView&) = delete;
  ListView& operator=(const ListView&) = delete;

  /// Whether the entered element was gone, and so has been left.
  bool LostItsElement() const { return lostElement_; }
  bool IsInsideElement() const { return inspected_ != -1; }
  void Enter(int index) { inspected_ = index; }

  /// The entered element's inspector, after a way back unless the header has one.
  bool ExitOrDrawKRIN(bool isArray = false);

  /// An element's own row, or its name and an enter button. `attention` replaces its own message.
  bool InspectValueInCollection(int index, const std::string& attention = {});

  /// The same for the lists of engine objects, where names are the engine's.
  bool InspectClassInList(int index);

 private:
  void write_Search_ListLabel();
  std::string GetCurrentListLabel() const;
  bool DrawRow(int index, const std::string& attention, bool engineNames);
  bool DrawName(int index, const Subject& element, bool engineNames);

  const ListHeading& heading_;
  const Collection& collection_;
  ListMetaData* meta_;
  int forgotten_ = -1;
  int& inspected_;
  bool lostElement_ = false;
};

}  // namespace morvaine::krin
