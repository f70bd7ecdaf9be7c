/*
 * Keeps text lines under indexes that go on counting lines already handed over: public index i is
 * stored at lines_[i - released_]. Checked makes that shift for access and deletion, while Insert
 * makes its own because it also takes Count().
 */
#include "util/stringlist.h"

#include <utility>

#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace {
[[noreturn]] void RaiseIndexError(int index) {
  throw Exception(Format(u"List index out of bounds (%d)", {static_cast<int64_t>(index)}));
}
}  // namespace

// With 10 lines released and 3 kept, Count() is 13: index 12 maps to position 2, and 9 or 13
// raises.
size_t TStringList::Checked(int index) const {
  if (index < 0 || static_cast<size_t>(index) < released_ || index >= Count()) RaiseIndexError(index);
  return static_cast<size_t>(index) - released_;
}

int TStringList::Add(std::u16string line) {
  lines_.push_back(std::move(line));
  return Count() - 1;
}

void TStringList::Insert(int index, std::u16string line) {
  if (index < 0 || static_cast<size_t>(index) < released_ || index > Count()) RaiseIndexError(index);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(index) - released_), std::move(line));
}

void TStringList::Delete(int index) { lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(Checked(index))); }

void TStringList::Capacity(int lines) {
  if (lines > 0) lines_.reserve(static_cast<size_t>(lines));
}

int TStringList::IndexOf(std::u16string_view line) const noexcept {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i] == line) return static_cast<int>(released_ + i);
  return -1;
}

std::u16string TStringList::Text() const {
  size_t total = 0;
  // The 2 is for CR LF, so the text is built in one allocation.
  for (const auto& l : lines_) total += l.size() + 2;
  std::u16string out;
  out.reserve(total);
  for (const auto& l : lines_) {
    out.append(l);
    out.append(u"\r\n", 2);
  }
  return out;
}

void TStringList::SetText(std::u16string_view text) {
  // Indexes start from 0 again. `text` must not view a line of this list, which is destroyed here.
  Clear();
  size_t start = 0;
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines_.emplace_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise open an empty line.
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines_.emplace_back(text.substr(start));
}

void TStringList::AddStrings(const TStringList& other) {
  // Indexes, not iterators: adding a list to itself must copy only its original lines.
  const size_t n = other.lines_.size();
  lines_.reserve(lines_.size() + n);
  for (size_t i = 0; i < n; ++i) lines_.push_back(other.lines_[i]);
}

std::vector<std::u16string> TStringList::ExtractLines() noexcept {
  std::vector<std::u16string> out = std::move(lines_);
  // A moved-from vector has no promised content, and released_ must return to 0.
  Clear();
  return out;
}

}  // namespace tavro
