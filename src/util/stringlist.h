#pragma once
// The run-time library's list of text lines: record lines of a remittance, lines of a return
// file, message and orientation lines of a title.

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
  void Clear() noexcept { lines_.clear(); }
  int Count() const noexcept { return static_cast<int>(lines_.size()); }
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

 private:
  size_t Checked(int index) const;

  std::vector<std::u16string> lines_;
};

}  // namespace tavro
