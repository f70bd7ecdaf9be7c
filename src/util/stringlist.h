#pragma once
// The run-time library's list of text lines: record lines of a remittance, lines of a return
// file, message and orientation lines of a title.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

class TStringList {
 public:
  using const_iterator = std::vector<std::u16string>::const_iterator;

  // Returns the index of the new line.
  int Add(std::u16string line);
  // Index may equal Count (appends); anything else outside the list raises.
  void Insert(int index, std::u16string line);
  void Delete(int index);
  void Clear() noexcept {
    lines_.clear();
    released_ = 0;
  }
  // Lines handed over by ReleaseLines count too.
  int Count() const noexcept { return static_cast<int>(released_ + lines_.size()); }
  // Reserves room for a known number of lines (large remittances).
  void Capacity(int lines);

  // Every access is checked: an index outside the list raises "List index out of bounds (n)".
  const std::u16string& operator[](int index) const { return lines_[Checked(index)]; }
  std::u16string& operator[](int index) { return lines_[Checked(index)]; }
  const std::u16string& Strings(int index) const { return lines_[Checked(index)]; }
  std::u16string& Strings(int index) { return lines_[Checked(index)]; }

  // Case-sensitive, exact; -1 when absent.
  int IndexOf(std::u16string_view line) const noexcept;

  // Every line followed by CR LF, the last one included.
  std::u16string Text() const;
  // Replaces the lines; breaks are CR LF, a lone CR or a lone LF. A break at the very end opens
  // no further line, so "a\r\n" is one line and "" is none.
  void SetText(std::u16string_view text);

  void AddStrings(const TStringList& other);

  const_iterator begin() const noexcept { return lines_.begin(); }
  const_iterator end() const noexcept { return lines_.end(); }

  // Hands the lines over without copying; the list is left empty.
  std::vector<std::u16string> ExtractLines() noexcept;

  // Hands every line but the last `keep` to `receive` (taking a std::u16string&), in order, and
  // forgets them: a list written out while it grows holds only its tail. Count and the indexes of
  // the lines kept do not change; the index of a line handed over raises as out of bounds, and
  // iteration, Text and IndexOf see only the lines kept.
  template <class Receive>
  void ReleaseLines(int keep, Receive&& receive) {
    const size_t kept = keep > 0 ? std::min(static_cast<size_t>(keep), lines_.size()) : 0;
    const size_t n = lines_.size() - kept;
    for (size_t i = 0; i < n; ++i) receive(lines_[i]);
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(n));
    released_ += n;
  }

 private:
  size_t Checked(int index) const;

  std::vector<std::u16string> lines_;
  size_t released_ = 0;
};

}  // namespace tavro
