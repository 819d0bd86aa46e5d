// Internal to <mumpsex/Mumps.h>: do not include this file directly, and do
// not use what it declares; it changes without notice.
//
// The walk behind Mumps::Pieces, inline: a step within a 64-byte window of
// delimiters costs no call.
#ifndef MUMPSEX_INTERNAL_PIECES_H
#define MUMPSEX_INTERNAL_PIECES_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "export.h"
#include "simd.h"

namespace Mumps::abi {

// Where the next delimiter at or after `from` begins in a text (size if
// none), with what a walk keeps of the search; see PieceWalk. Its layout is
// part of the contract (export.h).
struct Found {
  std::size_t at, base, scanned;
  std::uint64_t mask;
};
MUMPS_API Found NextDelimiter(const char* text, std::size_t size, const char* delim,
                              std::size_t delim_size, std::size_t from, std::size_t base,
                              std::size_t scanned);

// GetPiecesView for what the header does not answer inline.
MUMPS_API std::string_view PiecesView(std::string_view S, std::string_view Delim,
                                      std::int64_t First, std::int64_t Last);

}  // namespace Mumps::abi

namespace Mumps::detail {

// Records this long or shorter, cut by one character, are answered inline
// from one mask of their delimiters. Part of the contract (export.h).
inline constexpr std::size_t kRecord = 64;

// Bit i set when S[i] == c, for a text of at most kRecord bytes.
inline std::uint64_t RecordMask(std::string_view S, char c) {
#ifdef MUMPSEX_INTERNAL_SSE2
  if (S.size() >= 16) return Mask16To64(S.data(), S.size(), c);
#endif
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < S.size(); ++i) mask |= std::uint64_t{S[i] == c} << i;
  return mask;
}

// Pieces First to Last (First >= 1, Last >= First) of a record whose
// delimiters, of one character, are the bits of mask: the bits before the
// piece are cleared one by one, at most 64 of them.
inline std::string_view PiecesOfRecord(std::string_view S, std::uint64_t mask, std::int64_t First,
                                       std::int64_t Last) {
  std::size_t begin = 0;
  for (std::int64_t k = 1; k < First; ++k) {
    if (mask == 0) return {};  // First lies beyond the last piece
    begin = LowestSetBit(mask) + 1;
    mask &= mask - 1;
  }
  for (std::int64_t k = First; k < Last && mask != 0; ++k) mask &= mask - 1;
  const std::size_t end = mask != 0 ? LowestSetBit(mask) : S.size();
  return {S.data() + begin, end - begin};
}

// Where the walk stands in a text: the current piece, and what it knows of
// the delimiters after it. Its members and their meaning are part of the
// contract (export.h): PieceRange::iterator holds one in users' own types.
class PieceWalk {
 public:
  PieceWalk() = default;
  PieceWalk(std::string_view text, std::string_view delim)
      : text_(text.data()),
        delim_(delim.data()),
        size_(text.size()),
        delim_size_(delim.size()),
        begin_(0) {
    end_ = Next(0);
  }

  std::string_view Piece() const { return {text_ + begin_, end_ - begin_}; }
  // Where the current piece begins: the same for two walks at the same
  // piece, and kEnd for both past the last.
  std::size_t Place() const { return begin_; }

  void Advance() {
    if (mask_ != 0) {
      // A delimiter of one character ends the piece, and another waits.
      begin_ = end_ + 1;
      end_ = NextFromMask();
    } else if (end_ == size_) {
      begin_ = kEnd;
    } else {
      begin_ = end_ + delim_size_;
      end_ = NextWindow();
    }
  }

 private:
  static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);

  // The delimiter in the 64 bytes at base_ that the mask holds next (only a
  // one-character delimiter has a mask).
  std::size_t NextFromMask() {
    const std::size_t bit = LowestSetBit(mask_);
    mask_ &= mask_ - 1;
    return base_ + bit;
  }
  // The end of the piece at begin_ once the mask is spent: the next whole
  // window, inline, which holds it when pieces are short; past that, the
  // search out of line. The bytes from begin_ to scanned_ hold no
  // delimiter, so the window starts at scanned_: its place does not wait on
  // the last piece's end, and the processor can run windows ahead.
  std::size_t NextWindow() {
#ifdef MUMPSEX_INTERNAL_SSE2
    if (delim_size_ == 1) {
      const std::size_t w = scanned_, left = size_ - w;
      if (left >= 64) {
        const std::uint64_t m = Window64(text_ + w, *delim_);
        scanned_ = w + 64;
        if (m != 0) {
          base_ = w;
          mask_ = m;
          return NextFromMask();
        }
      } else if (left == 0) {
        return size_;
      }
    }
#endif
    return Next(begin_);
  }
  // The search past the mask, out of line. It takes and gives the walk's
  // state by value, so that the walk's address never escapes and a loop can
  // keep it in registers.
  std::size_t Next(std::size_t from) {
    const abi::Found found =
        abi::NextDelimiter(text_, size_, delim_, delim_size_, from, base_, scanned_);
    base_ = found.base;
    scanned_ = found.scanned;
    mask_ = found.mask;
    return found.at;
  }

  const char* text_ = nullptr;
  const char* delim_ = nullptr;
  std::size_t size_ = 0, delim_size_ = 0;
  std::size_t begin_ = kEnd, end_ = 0;  // the current piece
  // For a one-character delimiter: those not yet passed in the bytes
  // [base_, scanned_), as bits from base_. For a longer one, base_ and
  // scanned_ hold instead the two of its places that filter the search,
  // chosen at the first search (equal until then): the walk stays small
  // enough for loops to keep it in registers.
  std::size_t base_ = 0, scanned_ = 0;
  std::uint64_t mask_ = 0;
};

}  // namespace Mumps::detail

#endif  // MUMPSEX_INTERNAL_PIECES_H
