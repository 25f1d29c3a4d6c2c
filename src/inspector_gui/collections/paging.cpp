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
  return meta->useOptimalShowRange ? GetOptimalSectionFor(count) : std::max(meta->itemsToShow, 1);
}

void SetListElementReadabilityBackground(int position) {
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
        count_(collection.Count()),
        size_(PageSize(meta, count_)) {}

  void Draw(const std::function<void(int)>& drawRow) {
    const void*& scrolled = collectionInspector()._scrollDownRequested;
    const bool toBottom = scrolled == collection_.Identity();
    if (toBottom) {
      scrolled = nullptr;
      if (IsSearchOpen(search_, collection_)) search_.CloseSearch();
    }
    searching_ = SearchString(search_, collection_);
    if (searching_) search_.GetFilteredList(count_);

    start_ = toBottom ? LastPageStart() : std::max(SavedStart(), 0);
    if (count_ <= size_) start_ = 0;
    if (start_ >= count_) start_ = std::max(0, start_ - ((start_ - count_) / size_ + 1) * size_);

    DrawHeader();
    const bool wasInList = std::exchange(KRIN_Styles::InList, true);
    DrawRows(drawRow);
    DrawFooter();
    KRIN_Styles::InList = wasInList;
    SaveSectionIndex();
  }

 private:
  /// Consecutive pages share one element.
  int Step() const { return std::max(size_ - 1, 1); }

  /// While searching, only the matches that are known so far.
  int Positions() const {
    return searching_ ? static_cast<int>(search_.filteredListElements.size()) : collection_.Count();
  }

  int LastPageStart() const { return std::max(0, Positions() - size_); }

  /// -1 past the last position.
  int IndexAt(int position) {
    while (searching_ && position >= Positions() && GetNextFiltered(search_, collection_) >= 0) {
    }
    if (position >= Positions()) return -1;
    return searching_ ? search_.filteredListElements[position] : position;
  }

  int SavedStart() const {
    if (searching_) return search_.inspectionIndexStart;
    if (meta_) return meta_->listSectionStartIndex;
    return DeRader::TryGet(collectionInspector().Indexes, collection_.Identity());
  }

  void SaveSectionIndex() const {
    if (searching_) {
      search_.inspectionIndexStart = start_;
    } else if (meta_) {
      meta_->listSectionStartIndex = start_;
    } else if (start_ == 0) {
      collectionInspector().Indexes.erase(collection_.Identity());
    } else {
      collectionInspector().Indexes[collection_.Identity()] = start_;
    }
  }

  void DrawHeader() {
    nl();
    if (start_ > 0) {
      if (start_ > size_ && Click(icon::UpLast, "To First element")) start_ = 0;
      if (Click(icon::Up, "To previous elements of the list. ", {UpDownWidth, UpDownHeight})) {
        start_ = start_ - Step() > 1 ? start_ - Step() : 0;
      }
      write(fmt::format(".. {}; ", start_ - 1));
    } else if (count_ / 2 >= size_) {
      write(icon::UpLast, "Is the first section of the list.", {UpDownWidth, UpDownHeight});
    } else if (count_ > 0) {
      line(kSeparator);
    }
    nl();
  }

  void DrawRows(const std::function<void(int)>& drawRow) {
    end_ = start_ + std::min(size_, count_ - start_);
    for (int position = start_; position < end_; ++position) {
      const int index = IndexAt(position);
      if (!collection_.Has(index)) break;

      const int countBefore = collection_.Count();
      SetListElementReadabilityBackground(position);
      const InspectedIndexScope current(index);
      drawRow(index);
      RestoreBGcolor();
      nl();
      if (!searching_ && collection_.Count() < countBefore) {
        --position;
        --end_;
      }
    }
  }

  void DrawFooter() {
    const bool allTested = !searching_ || search_.uncheckedElement >= collection_.Count();
    const int following = Positions() - end_;
    if (!allTested || following > 0) {
      if (Click(icon::Down, "To next elements of the list. ", {UpDownWidth, UpDownHeight})) {
        start_ += Step();
      }
      if (Click(icon::DownLast, "To Last element")) {
        IndexAt(count_);  // finds every match
        start_ = LastPageStart();
      }
      if (allTested) write(fmt::format("+ {}", following));
    } else if (start_ > 0) {
      write(icon::DownLast, "Is the last section of the list. ", {UpDownWidth, UpDownHeight});
    } else if (count_ > 0) {
      line(kSeparator);
    }
    nl();
  }

  const Collection& collection_;
  ListMetaData* meta_;
  SearchData& search_;
  int count_;
  int size_;
  bool searching_ = false;
  int start_ = 0;
  int end_ = 0;
};

}  // namespace

int GetOptimalSectionFor(int count) {
  if (count < kPageSize || count > 3 * kPageSize) return kPageSize;
  return std::ranges::min({8, 9, 10, 11}, {},
                          [&](int size) { return (size - count % size) % size; });
}

void InspectionIndexes(const Collection& collection, ListMetaData* meta,
                       const std::function<void(int)>& drawRow) {
  Page(collection, meta).Draw(drawRow);
}

}  // namespace morvaine::krin
