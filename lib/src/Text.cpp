// Text building and the length rules, the refusal, and the functions that
// take characters by position: CopyText and Extract, in bytes and in UTF-8
// characters.
#include "Text.h"

#include <atomic>

#include "mumpsex/Functions.h"
#include "mumpsex/Utf8.h"

namespace Mumps {

namespace {
// The refusal in the words every front end gives it, as a sentence.
std::string Sentence(std::uint64_t length, std::uint64_t limit) {
  std::string words = Refusal(length, limit);
  words[0] = 'A';
  return words + ".";
}
}  // namespace

TooLong::TooLong(std::uint64_t length, std::uint64_t limit)
    : std::length_error(Sentence(length, limit)), length_(length), limit_(limit) {}

TooLong::~TooLong() = default;

Stopped::Stopped() : std::runtime_error("The call was stopped by its host.") {}
Stopped::~Stopped() = default;

namespace text {

#if defined(__GNUC__)
[[gnu::noinline, gnu::cold]]
#endif
void Refuse(std::uint64_t length, std::uint64_t allowed) {
  throw TooLong(length, allowed);
}

// The host's stop check (SetStopCheck).
std::atomic<bool (*)()> stop_check{nullptr};

void CheckStop() {
  bool (*check)() = stop_check.load(std::memory_order_acquire);
  if (check != nullptr && check()) throw Stopped();
}

namespace {
// Runs part(at, n) over [0, size) in parts of kStopEvery bytes, asking the
// stop check between them.
template <class Part>
void InParts(std::size_t size, Part part) {
  for (std::size_t at = 0; at < size; at += kStopEvery) {
    if (at != 0) CheckStop();
    part(at, std::min(kStopEvery, size - at));
  }
}
}  // namespace

char* PutLong(char* p, std::string_view part) {
  InParts(part.size(),
          [&](std::size_t at, std::size_t n) { std::memcpy(p + at, part.data() + at, n); });
  return p + part.size();
}

char* FillLong(char* p, char c, std::size_t n) {
  InParts(n, [&](std::size_t at, std::size_t k) { std::memset(p + at, c, k); });
  return p + n;
}

void AppendLong(std::string& out, std::string_view part) {
  InParts(part.size(), [&](std::size_t at, std::size_t n) { out.append(part.substr(at, n)); });
}

void AppendFillLong(std::string& out, char c, std::size_t n) {
  InParts(n, [&](std::size_t, std::size_t k) { out.append(k, c); });
}

char* Repeat(char* p, std::string_view part, std::uint64_t times, bool stoppable) {
  if (part.empty() || times == 0) return p;
  const auto n = static_cast<std::size_t>(times);
  if (part.size() == 1) {
    if (stoppable) return FillLong(p, part[0], n);
    std::memset(p, part[0], n);
    return p + n;
  }
  std::memcpy(p, part.data(), part.size());
  for (std::size_t done = 1; done < n;) {
    std::size_t more = std::min(done, n - done);
    if (stoppable) {
      if (done * part.size() >= kStopEvery) CheckStop();
      more = std::min(more, std::max<std::size_t>(1, kStopEvery / part.size()));
    }
    std::memcpy(p + done * part.size(), p, more * part.size());
    done += more;
  }
  return p + n * part.size();
}

}  // namespace text

void SetStopCheck(bool (*Check)()) {
  text::stop_check.store(Check, std::memory_order_release);
}

std::string CopyText(std::string_view S, std::int64_t Index, std::int64_t Count) {
  return text::Copy(CopyTextView(S, Index, Count));
}

std::string Extract(std::string_view S, std::int64_t From, std::int64_t To) {
  return text::Copy(ExtractView(S, From, To));
}

const char* ActiveKernelName() {
  return detail::KernelName(detail::ActiveKernel());
}

namespace Utf8 {

std::int64_t Length(std::string_view S) {
  return static_cast<std::int64_t>(detail::CountCharacters(S));
}

std::string_view CopyTextView(std::string_view S, std::int64_t Index, std::int64_t Count) {
  if (S.empty() || Count <= 0) return {};
  if (Index < 1) Index = 1;
  const std::size_t begin = detail::SkipCharacters(S, 0, static_cast<std::uint64_t>(Index - 1));
  if (begin >= S.size()) return {};
  const std::size_t end = detail::SkipCharacters(S, begin, static_cast<std::uint64_t>(Count));
  return S.substr(begin, end - begin);
}

std::string CopyText(std::string_view S, std::int64_t Index, std::int64_t Count) {
  return text::Copy(CopyTextView(S, Index, Count));
}

std::string_view ExtractView(std::string_view S, std::int64_t From, std::int64_t To) {
  if (From < 1) From = 1;
  if (To < From) return {};
  const std::size_t begin = detail::SkipCharacters(S, 0, static_cast<std::uint64_t>(From - 1));
  if (begin >= S.size()) return {};
  // From >= 1, so the count fits.
  const std::size_t end =
      detail::SkipCharacters(S, begin, static_cast<std::uint64_t>(To - From) + 1);
  return S.substr(begin, end - begin);
}

std::string Extract(std::string_view S, std::int64_t From, std::int64_t To) {
  return text::Copy(ExtractView(S, From, To));
}

}  // namespace Utf8

}  // namespace Mumps
