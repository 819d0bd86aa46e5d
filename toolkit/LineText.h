// The text of a one-line box, one byte a character, kept in chunks that each
// know their width: an edit costs the chunks it touches, and the place of any
// position on the line is found without going over the whole text.
#ifndef TOOLKIT_LINETEXT_H
#define TOOLKIT_LINETEXT_H

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

class LineText {
 public:
  // Widths in 1/64 pixel, as a text layout counts them. A tab goes to the
  // next multiple of `tab` strictly after where it starts; every other byte
  // takes its own advance, whatever stands around it.
  // Qt's text layout's tab stop, 80 pixels, where a font sets none.
  static constexpr std::int64_t kDefaultTab = 80 * 64;
  struct Widths {
    std::array<std::int64_t, 256> advance{};
    std::int64_t tab = kDefaultTab;
  };

  void SetWidths(const Widths& widths);
  const Widths& widths() const { return widths_; }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string Whole() const;
  // Whether the text is `other`, read in place.
  bool Equals(std::string_view other) const;
  // [from, from + length) clipped to the text.
  std::string Mid(std::size_t from, std::size_t length) const;
  char At(std::size_t at) const;

  // Puts `with` in place of [from, from + length) (clipped to the text).
  void Replace(std::size_t from, std::size_t length, std::string_view with);
  void Assign(std::string_view text) { Replace(0, size_, text); }

  // Where the boundary before character `at` lies, from the line's start.
  std::int64_t X(std::size_t at) const;
  // The last position whose X is at most `x` (0 left of the line).
  std::size_t At(std::int64_t x) const;
  // Which bytes occur in the text.
  std::bitset<256> Present() const;

  // Calls `visit(from, bytes)` over the chunks that meet [from, to), in
  // order, with `from` the position of the chunk's first byte.
  // Starts from the chunk last read, so that reads near each other (a
  // screen reader's) cost what they read, however many chunks there are.
  template <class F>
  void Visit(std::size_t from, std::size_t to, F&& visit) const {
    if (from >= to || from >= size_) return;
    Seek(from);
    std::size_t start = near_start_;
    for (std::size_t i = near_; i < chunks_.size(); ++i) {
      const std::string_view bytes(chunks_[i].bytes);
      visit(start, bytes);
      start += bytes.size();
      if (start >= to) break;
    }
  }

 private:
  // How a chunk moves the line on: without a tab, by `before`; with one,
  // to the first stop after `before`, then by `after` (the same from any stop).
  struct Chunk {
    std::string bytes;
    std::int64_t before = 0;
    std::int64_t after = 0;
    bool tab = false;
    std::bitset<256> present;
  };

  std::int64_t Stop(std::int64_t x) const { return (x / widths_.tab + 1) * widths_.tab; }
  std::int64_t Across(const Chunk& chunk, std::int64_t x) const {
    return chunk.tab ? Stop(x + chunk.before) + chunk.after : x + chunk.before;
  }
  std::int64_t Step(std::int64_t x, unsigned char byte) const {
    return byte == '\t' ? Stop(x) : x + widths_.advance[byte];
  }
  void Measure(Chunk& chunk) const;
  // Makes the chunk holding `at` (< size()) the one last read.
  void Seek(std::size_t at) const;

  Widths widths_;
  std::vector<Chunk> chunks_;
  std::size_t size_ = 0;
  // The chunk At last read, and where it starts.
  mutable std::size_t near_ = 0, near_start_ = 0;
};

}  // namespace toolkit

#endif  // TOOLKIT_LINETEXT_H
