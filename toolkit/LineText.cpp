#include "LineText.h"

#include <algorithm>
#include <utility>

namespace toolkit {

namespace {

// An edit measures one chunk again: small enough for a keystroke to cost
// microseconds, big enough that a full box has a few hundred.
constexpr std::size_t kTarget = 2048;
constexpr std::size_t kMost = 2 * kTarget;

}  // namespace

void LineText::SetWidths(const Widths& widths) {
  widths_ = widths;
  for (Chunk& chunk : chunks_) Measure(chunk);
}

void LineText::Measure(Chunk& chunk) const {
  chunk.present.reset();
  chunk.tab = false;
  std::int64_t x = 0;
  for (const char c : chunk.bytes) {
    const auto byte = static_cast<unsigned char>(c);
    chunk.present.set(byte);
    if (byte == '\t' && !chunk.tab) {
      chunk.tab = true;
      chunk.before = x;
      x = 0;  // from the first stop on, any stop gives the same
      continue;
    }
    x = Step(x, byte);
  }
  (chunk.tab ? chunk.after : chunk.before) = x;
  if (!chunk.tab) chunk.after = 0;
}

std::string LineText::Whole() const {
  std::string whole;
  whole.reserve(size_);
  for (const Chunk& chunk : chunks_) whole += chunk.bytes;
  return whole;
}

std::string LineText::Mid(std::size_t from, std::size_t length) const {
  from = std::min(from, size_);
  const std::size_t to = from + std::min(length, size_ - from);
  std::string mid;
  mid.reserve(to - from);
  Visit(from, to, [&](std::size_t start, std::string_view bytes) {
    const std::size_t a = std::max(from, start) - start;
    const std::size_t b = std::min(to, start + bytes.size()) - start;
    mid.append(bytes.substr(a, b - a));
  });
  return mid;
}

void LineText::Seek(std::size_t at) const {
  while (at < near_start_) near_start_ -= chunks_[--near_].bytes.size();
  while (at >= near_start_ + chunks_[near_].bytes.size())
    near_start_ += chunks_[near_++].bytes.size();
}

bool LineText::Equals(std::string_view other) const {
  if (other.size() != size_) return false;
  bool same = true;
  Visit(0, size_, [&](std::size_t start, std::string_view bytes) {
    same = same && other.substr(start, bytes.size()) == bytes;
  });
  return same;
}

char LineText::At(std::size_t at) const {
  if (at >= size_) return '\0';
  // From the chunk last read: word moves and the like go byte by byte, and
  // each step then costs nothing, however many chunks the text has.
  Seek(at);
  return chunks_[near_].bytes[at - near_start_];
}

void LineText::Replace(std::size_t from, std::size_t length, std::string_view with) {
  from = std::min(from, size_);
  const std::size_t to = from + std::min(length, size_ - from);
  // The chunks [first, last) that the edit touches, and the text they will hold.
  std::size_t first = 0, start = 0;
  while (first < chunks_.size() && start + chunks_[first].bytes.size() < from)
    start += chunks_[first++].bytes.size();
  if (first == chunks_.size() && first > 0) start -= chunks_[--first].bytes.size();
  std::size_t last = first, end = start;
  while (last < chunks_.size() && (end < to || last == first)) end += chunks_[last++].bytes.size();
  std::string merged;
  if (first < chunks_.size()) merged = chunks_[first].bytes.substr(0, from - start);
  merged.append(with);
  if (last > first)
    merged.append(chunks_[last - 1].bytes, chunks_[last - 1].bytes.size() - (end - to));
  // A small remainder joins the next chunk rather than stay small.
  if (merged.size() < kTarget / 2 && last < chunks_.size() &&
      chunks_[last].bytes.size() + merged.size() <= kMost)
    merged += chunks_[last++].bytes;

  std::vector<Chunk> made;
  for (std::size_t at = 0; at < merged.size();) {
    const std::size_t rest = merged.size() - at;
    const std::size_t take = rest <= kMost ? rest : kTarget;
    Chunk chunk;
    chunk.bytes = merged.substr(at, take);
    Measure(chunk);
    made.push_back(std::move(chunk));
    at += take;
  }
  chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(first),
                chunks_.begin() + static_cast<std::ptrdiff_t>(last));
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(first),
                 std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
  size_ = size_ - (to - from) + with.size();
  near_ = near_start_ = 0;
}

std::int64_t LineText::X(std::size_t at) const {
  std::int64_t x = 0;
  std::size_t start = 0;
  for (const Chunk& chunk : chunks_) {
    const std::size_t n = chunk.bytes.size();
    if (start + n > at) {
      for (std::size_t i = 0; i < at - start; ++i)
        x = Step(x, static_cast<unsigned char>(chunk.bytes[i]));
      return x;
    }
    x = Across(chunk, x);
    start += n;
  }
  return x;
}

std::size_t LineText::At(std::int64_t x) const {
  if (x <= 0) return 0;
  std::int64_t left = 0;
  std::size_t start = 0;
  for (const Chunk& chunk : chunks_) {
    const std::int64_t right = Across(chunk, left);
    if (right > x) {
      for (std::size_t i = 0; i < chunk.bytes.size(); ++i) {
        const std::int64_t next = Step(left, static_cast<unsigned char>(chunk.bytes[i]));
        if (next > x) return start + i;
        left = next;
      }
    }
    left = right;
    start += chunk.bytes.size();
  }
  return size_;
}

std::bitset<256> LineText::Present() const {
  std::bitset<256> present;
  for (const Chunk& chunk : chunks_) present |= chunk.present;
  return present;
}

}  // namespace toolkit
