/*
 * Draws one page of a collection with buttons to turn pages, and remembers where the page starts.
 * A Page lives for a single call: Draw restores the start from the search data, the metadata or
 * the shared Indexes, fits it to the present count, draws header, rows and footer, and saves it
 * last. The header's buttons therefore move the rows of the same drawing, the footer's those of
 * the next.
 */
#include "inspector_gui/collections/paging.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "inspector_gui/buttons.h"
#include "inspector_gui/collections/collection_inspector.h"
#include "inspector_gui/collections/search.h"
#include "inspector_gui/inspected_index.h"
#include "inspector_gui/labels.h"

namespace morvaine::krin {
namespace {

constexpr int kPageSize = 10;
constexpr int UpDownWidth = 190;
constexpr int UpDownHeight = 20;
constexpr Color kSeparator{0.5f, 0.5f, 0.5f, 1};

int PageSize(const ListMetaData* meta, int count) {
  if (!meta) return kPageSize;
  // At least 1, because Draw divides by the page size.
  return meta->useOptimalShowRange ? GetOptimalSectionFor(count) : std::max(meta->itemsToShow, 1);
}

void SetListElementReadabilityBackground(int position) {
  // Positions 0 to 3 come out plain, blue, plain and red, and the pattern repeats.
  if (position % 4 == 1) SetBgColor(KRIN_Styles::listReadabilityBlue);
  if (position % 4 == 3) SetBgColor(KRIN_Styles::listReadabilityRed);
}

/// One drawing of a collection. A *position* counts the matches while searching, and is the
/// element's index otherwise.
class Page {
 public:
  Page(const Collection& collection, ListMetaData* meta)
      : collection_(collection),
        meta_(meta),
        search_(collectionInspector().SearchOf(meta)),
        _count(collection.Count()),
        _sectionSizeOptimal(PageSize(meta, _count)) {}

  void Draw(const std::function<void(int)>& drawRow) {
    MarkedList& scrolled = collectionInspector()._scrollDownRequested;
    const bool toBottom = scrolled.Is(collection_.Identity());
    if (toBottom) {
      // The request is for the end of the list itself, so it is used up once and closes an open
      // search.
      scrolled.Clear();
      if (IsSearchOpen(search_, collection_)) search_.CloseSearch();
    }
    _searching = SearchString(search_, collection_);
    if (_searching) search_.GetFilteredList(_count);

    _sectionStartIndex = std::max(SavedStart(), 0);
    // Has to follow the setting of _searching, which decides what Positions counts.
    if (toBottom) SkrollToBottomInternal();
    if (_count <= _sectionSizeOptimal) _sectionStartIndex = 0;
    if (_sectionStartIndex >= _count) {  // Back by whole pages, as often as the list shrank.
      // With start 27, size 10 and 15 elements left, pages is 12 / 10 + 1 = 2 and the start
      // becomes 7.
      const int pages = (_sectionStartIndex - _count) / _sectionSizeOptimal + 1;
      _sectionStartIndex = std::max(0, _sectionStartIndex - pages * _sectionSizeOptimal);
    }

    DrawHeader();
    // Put back afterwards, since this list may be drawn inside a row of another.
    const bool wasInList = std::exchange(KRIN_Styles::InList, true);
    DrawRows(drawRow);
    DrawFooter();
    KRIN_Styles::InList = wasInList;
    SaveSectionIndex();
  }

 private:
  /// Consecutive pages share one element.
  int Step() const { return std::max(_sectionSizeOptimal - 1, 1); }

  /// While searching, only the matches that are known so far.
  int Positions() const {
    return _searching ? static_cast<int>(search_.filteredListElements.size()) : collection_.Count();
  }

  /// Turns to the last page of what is known.
  void SkrollToBottomInternal() {
    _sectionStartIndex = std::max(0, Positions() - _sectionSizeOptimal);
  }

  /// -1 past the last position.
  int IndexAt(int position) {
    // GetNextFiltered adds one match per call, so the search runs just far enough to reach
    // `position`, or to the end of the collection.
    while (_searching && position >= Positions() && GetNextFiltered(search_, collection_) >= 0) {
    }
    if (position >= Positions()) return -1;
    return _searching ? search_.filteredListElements[position] : position;
  }

  int SavedStart() const {
    if (_searching) return search_.inspectionIndexStart;
    if (meta_) return meta_->listSectionStartIndex;
    const auto& starts = collectionInspector().Indexes;
    const auto saved = starts.find(collection_.Identity());
    // An entry whose owner is gone is ignored, and the page starts at 0.
    return saved != starts.end() && saved->second.owner.IsAlive() ? saved->second.index : 0;
  }

  void SaveSectionIndex() const {
    if (_searching) {
      search_.inspectionIndexStart = _sectionStartIndex;
    } else if (meta_) {
      meta_->listSectionStartIndex = _sectionStartIndex;
    } else if (_sectionStartIndex == 0) {
      // A missing entry reads as 0, so 0 need not be stored.
      collectionInspector().Indexes.erase(collection_.Identity());
    } else {
      collectionInspector().Indexes[collection_.Identity()] = {_sectionStartIndex,
                                                               ListOwner::Current(nullptr)};
    }
  }

  void DrawHeader() {
    nl();
    if (_sectionStartIndex > 0) {
      if (_sectionStartIndex > _sectionSizeOptimal && Click(icon::UpLast, "To First element"))
        _sectionStartIndex = 0;
      if (Click(icon::Up, "To previous elements of the list. ", {UpDownWidth, UpDownHeight})) {
        // A start of 1 would hide nothing but element 0, so it becomes 0: with size 10, 10 - 9 = 1
        // turns into 0, while 11 - 9 = 2 stays.
        _sectionStartIndex = _sectionStartIndex - Step() > 1 ? _sectionStartIndex - Step() : 0;
      }
      write(fmt::format(".. {}; ", _sectionStartIndex - 1));
    } else if (_count / 2 >= _sectionSizeOptimal) {
      write(icon::UpLast, "Is the first section of the list.", {UpDownWidth, UpDownHeight});
    } else if (_count > 0) {
      line(kSeparator);
    }
    nl();
  }

  void DrawRows(const std::function<void(int)>& drawRow) {
    _lastElementToShow =
        _sectionStartIndex + std::min(_sectionSizeOptimal, _count - _sectionStartIndex);
    for (int position = _sectionStartIndex; position < _lastElementToShow; ++position) {
      const int index = IndexAt(position);
      // The end was worked out from the full count, so while searching the matches can run out
      // first, and IndexAt then gives -1.
      if (!collection_.Has(index)) break;

      const int countBefore = collection_.Count();
      SetListElementReadabilityBackground(position);
      const InspectedIndexScope current(index);
      drawRow(index);
      RestoreBGcolor();
      nl();
      if (!_searching && collection_.Count() < countBefore) {
        // The next element has moved to this index: stepping back draws it on the next pass, and
        // the end moves too. If row 3 of 0 to 9 goes, position 3 is drawn again and the page ends
        // after 8.
        --position;
        --_lastElementToShow;
      }
    }
  }

  void DrawFooter() {
    // While elements are still unchecked, the next button stays available, though none of them may
    // match.
    const bool allTested = !_searching || search_.uncheckedElement >= collection_.Count();
    const int following = Positions() - _lastElementToShow;
    if (!allTested || following > 0) {
      if (Click(icon::Down, "To next elements of the list. ", {UpDownWidth, UpDownHeight})) {
        _sectionStartIndex += Step();
      }
      if (Click(icon::DownLast, "To Last element")) {
        // There are at most _count matches, so this position is never reached and the search runs
        // to its end.
        IndexAt(_count);  // finds every match
        SkrollToBottomInternal();
      }
      if (allTested) write(fmt::format("+ {}", following));
    } else if (_sectionStartIndex > 0) {
      write(icon::DownLast, "Is the last section of the list. ", {UpDownWidth, UpDownHeight});
    } else if (_count > 0) {
      line(kSeparator);
    }
    nl();
  }

  const Collection& collection_;
  ListMetaData* meta_;
  SearchData& search_;
  int _count;
  int _sectionSizeOptimal;
  bool _searching = false;
  int _sectionStartIndex = 0;
  int _lastElementToShow = 0;
};

}  // namespace

int GetOptimalSectionFor(int count) {
  if (count < kPageSize || count > 3 * kPageSize) return kPageSize;
  // For 25 elements, sizes 8 to 11 leave 7, 2, 5 and 8 empty rows, so 9 is chosen. The outer %
  // turns a full last page, as with 24 and size 8, from 8 into 0.
  return std::ranges::min({8, 9, 10, 11}, {},
                          [&](int size) { return (size - count % size) % size; });
}

void InspectionIndexes(const Collection& collection, ListMetaData* meta,
                       const std::function<void(int)>& drawRow) {
  Page(collection, meta).Draw(drawRow);
}

}  // namespace morvaine::krin
