// The library's functions for Python: the extension module mumpsex._mumpsex,
// which the package mumpsex re-exports.
//
// Texts: bytes, bytearray, memoryview (or any contiguous buffer) are read in
// place and give bytes; positions count bytes. A str gives a str, and
// positions, lengths and widths count its characters: one whose characters
// all lie in U+0000..U+00FF is read in place (CPython keeps it one byte a
// character); any other is taken as UTF-8, where a delimiter, being whole
// characters, can only match at a character's start, and every position is
// turned into characters. The arguments of one call are all str or all
// bytes-like, as in Python's own str and bytes methods.
#include <Python.h>
#include <pybind11/pybind11.h>

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <mumpsex/Mumps.h>

namespace py = pybind11;

namespace {

// Texts at least this long are worked on with the GIL released: below it,
// releasing and taking it back costs more than it lets others do.
constexpr std::size_t kReleaseFrom = 1 << 16;

enum class Form { Bytes, Latin1, Utf8 };

// One text argument, read in place: a buffer held for the call, or the
// str's own characters.
class Text {
 public:
  Text() = default;
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  ~Text() {
    if (held_) PyBuffer_Release(&buffer_);
  }

  // Reads `object`; `wide` says whether a str is to be read as UTF-8.
  void Read(PyObject* object, bool wide) {
    if (PyUnicode_Check(object)) {
      form_ = wide ? Form::Utf8 : Form::Latin1;
      if (wide) {
        Py_ssize_t size = 0;
        const char* utf8 = PyUnicode_AsUTF8AndSize(object, &size);
        if (utf8 == nullptr) throw py::error_already_set();
        view_ = {utf8, static_cast<std::size_t>(size)};
      } else {
        view_ = {static_cast<const char*>(PyUnicode_DATA(object)),
                 static_cast<std::size_t>(PyUnicode_GET_LENGTH(object))};
      }
      return;
    }
    form_ = Form::Bytes;
    if (PyBytes_Check(object)) {
      view_ = {PyBytes_AS_STRING(object), static_cast<std::size_t>(PyBytes_GET_SIZE(object))};
      return;
    }
    // A buffer that is not contiguous raises Python's own BufferError.
    if (PyObject_GetBuffer(object, &buffer_, PyBUF_SIMPLE) != 0) throw py::error_already_set();
    held_ = true;
    view_ = {static_cast<const char*>(buffer_.buf), static_cast<std::size_t>(buffer_.len)};
  }

  std::string_view View() const { return view_; }
  Form Of() const { return form_; }

 private:
  std::string_view view_;
  Form form_ = Form::Bytes;
  Py_buffer buffer_{};
  bool held_ = false;
};

// Whether a str must be read as UTF-8: a character past U+00FF.
bool Wide(PyObject* object) {
  return PyUnicode_Check(object) && PyUnicode_KIND(object) != PyUnicode_1BYTE_KIND;
}

// The text arguments of one call, all read in one form.
template <std::size_t N>
class Texts {
 public:
  Texts(const char* function, const std::array<py::handle, N>& objects) {
    bool strs = false, others = false, wide = false;
    for (std::size_t i = 0; i < N; ++i) {
      PyObject* o = objects[i].ptr();
      if (!PyUnicode_Check(o) && !PyObject_CheckBuffer(o))
        throw py::type_error(std::string(function) + "() argument " + std::to_string(i + 1) +
                             " must be str, bytes or a bytes-like object, not " +
                             Py_TYPE(o)->tp_name);
      (PyUnicode_Check(o) ? strs : others) = true;
      wide = wide || Wide(o);
    }
    if (strs && others)
      throw py::type_error(std::string(function) +
                           "() takes all its texts as str or all as bytes-like objects, not a mix");
    for (std::size_t i = 0; i < N; ++i) texts_[i].Read(objects[i].ptr(), wide);
  }
  std::string_view operator[](std::size_t i) const { return texts_[i].View(); }
  Form Of() const { return texts_[0].Of(); }
  std::size_t Size() const {
    std::size_t n = 0;
    for (const Text& t : texts_) n += t.View().size();
    return n;
  }

 private:
  std::array<Text, N> texts_;
};

// A result in the arguments' form.
py::object Result(Form form, std::string_view r) {
  PyObject* o = form == Form::Bytes
                    ? PyBytes_FromStringAndSize(r.data(), static_cast<Py_ssize_t>(r.size()))
                : form == Form::Latin1
                    ? PyUnicode_DecodeLatin1(r.data(), static_cast<Py_ssize_t>(r.size()), nullptr)
                    : PyUnicode_DecodeUTF8(r.data(), static_cast<Py_ssize_t>(r.size()), nullptr);
  if (o == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(o);
}

// An int argument in the 64-bit range the library takes.
std::int64_t Number(const py::handle& n, const char* function, const char* what) {
  if (!PyLong_Check(n.ptr()))
    throw py::type_error(std::string(function) + "() " + what + " must be an int, not " +
                         Py_TYPE(n.ptr())->tp_name);
  int overflow = 0;
  const long long v = PyLong_AsLongLongAndOverflow(n.ptr(), &overflow);
  if (overflow != 0) {
    const std::string message = std::string(function) + "() " + what + " " +
                                py::str(n).cast<std::string>() +
                                " is outside the 64-bit range (-2**63 to 2**63 - 1)";
    PyErr_SetString(PyExc_OverflowError, message.c_str());
    throw py::error_already_set();
  }
  if (v == -1 && PyErr_Occurred()) throw py::error_already_set();
  return v;
}

// Runs `work` with the GIL released when the texts are long.
template <typename Work>
auto Released(std::size_t size, Work&& work) {
  if (size < kReleaseFrom) return work();
  py::gil_scoped_release release;
  return work();
}

// A result longer than the library allows becomes ValueError with the
// function's name.
template <typename Work>
auto Refusing(const char* function, Work&& work) {
  try {
    return work();
  } catch (const std::length_error& e) {
    throw py::value_error(std::string(function) + "(): " + e.what());
  }
}

// ---- Positions in characters, for UTF-8 ----

bool Starts(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

std::int64_t Characters(std::string_view s) {
  std::int64_t n = 0;
  for (const char c : s) n += Starts(c);
  return n;
}

// The byte offset at which character k (0-based) begins; s.size() past the end.
std::size_t Offset(std::string_view s, std::int64_t k) {
  std::size_t at = 0;
  for (; at < s.size(); ++at)
    if (Starts(s[at]) && k-- == 0) break;
  return at;
}

// A 1-based byte position (0: none) as a character position.
std::int64_t InCharacters(std::string_view s, std::int64_t byte_position) {
  if (byte_position <= 0) return byte_position;
  return Characters(s.substr(0, static_cast<std::size_t>(byte_position - 1))) + 1;
}

// A width in characters as the width in bytes that pads the same.
std::int64_t WidthInBytes(std::string_view s, std::int64_t width) {
  const std::int64_t extra = static_cast<std::int64_t>(s.size()) - Characters(s);
  return width > std::numeric_limits<std::int64_t>::max() - extra
             ? std::numeric_limits<std::int64_t>::max()
             : width + extra;
}

// Characters from..to of a UTF-8 text, the rule of Extract counted in characters.
std::string_view ExtractCharacters(std::string_view s, std::int64_t from, std::int64_t to) {
  const std::int64_t length = Characters(s);
  if (from < 1) from = 1;
  if (to > length) to = length;
  if (to < from) return {};
  const std::size_t begin = Offset(s, from - 1);
  const std::size_t end = begin + Offset(s.substr(begin), to - from + 1);
  return Mumps::ExtractView(s, static_cast<std::int64_t>(begin) + 1,
                            static_cast<std::int64_t>(end));
}

// Code points of a UTF-8 text the library has read (so well formed).
std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Translate's sequential rule over characters: each source character's
// pass sends every character whose image is, so far, that source to its
// replacement (or deletes it). Only characters of `from` change.
std::string TranslateCharacters(std::string_view s, std::string_view from, std::string_view to) {
  const std::vector<char32_t> sources = CodePoints(from), targets = CodePoints(to);
  // Which characters have each image so far; an image not here is its own.
  std::unordered_map<char32_t, std::vector<char32_t>> having;
  std::unordered_map<char32_t, long long> image;  // of the characters moved so far; -1: deleted
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const char32_t f = sources[i];
    std::vector<char32_t> moving;
    if (auto it = having.find(f); it != having.end()) {
      moving = std::move(it->second);
      having.erase(it);
    }
    if (image.find(f) == image.end()) moving.push_back(f);  // f is still its own image
    for (const char32_t c : moving) {
      if (i < targets.size()) {
        image[c] = targets[i];
        having[targets[i]].push_back(c);
      } else {
        image[c] = -1;
      }
    }
  }
  std::string out;
  out.reserve(s.size());
  for (const char32_t c : CodePoints(s)) {
    const auto it = image.find(c);
    if (it == image.end())
      AppendUtf8(out, c);
    else if (it->second >= 0)
      AppendUtf8(out, static_cast<char32_t>(it->second));
  }
  return out;
}

// ---- The functions ----

py::object Piece(py::handle s, py::handle delim, py::handle first, py::handle last) {
  const Texts<2> t("piece", {s, delim});
  const std::int64_t f = Number(first, "piece", "first");
  const std::int64_t l = last.is_none() ? f : Number(last, "piece", "last");
  const std::string_view r =
      Released(t.Size(), [&] { return Mumps::GetPiecesView(t[0], t[1], f, l); });
  return Result(t.Of(), r);
}

std::int64_t PieceCount(py::handle s, py::handle delim) {
  const Texts<2> t("piece_count", {s, delim});
  return Released(t.Size(), [&] { return Mumps::PieceCount(t[0], t[1]); });
}

py::object SetPieces(const char* name, py::handle s, py::handle delim, std::int64_t first,
                     std::int64_t last, py::handle value) {
  const Texts<3> t(name, {s, delim, value});
  const std::string r = Refusing(name, [&] {
    return Released(t.Size(), [&] { return Mumps::SetPieces(t[0], t[1], first, last, t[2]); });
  });
  return Result(t.Of(), r);
}

py::object SetPiece(py::handle s, py::handle delim, py::handle n, py::handle value) {
  const std::int64_t first = Number(n, "set_piece", "first");
  return SetPieces("set_piece", s, delim, first, first, value);
}

py::object SetPieceRange(py::handle s, py::handle delim, py::handle first, py::handle last,
                         py::handle value) {
  return SetPieces("set_piece", s, delim, Number(first, "set_piece", "first"),
                   Number(last, "set_piece", "last"), value);
}

py::object Extract(py::handle s, py::handle from, py::handle to) {
  const Texts<1> t("extract", {s});
  const std::int64_t f = Number(from, "extract", "start");
  const std::int64_t l = to.is_none() ? f : Number(to, "extract", "end");
  const std::string_view r = Released(t.Size(), [&] {
    return t.Of() == Form::Utf8 ? ExtractCharacters(t[0], f, l) : Mumps::ExtractView(t[0], f, l);
  });
  return Result(t.Of(), r);
}

py::object CopyText(py::handle s, py::handle index, py::handle count) {
  const Texts<1> t("copy_text", {s});
  std::int64_t i = Number(index, "copy_text", "index");
  std::int64_t n = Number(count, "copy_text", "count");
  const std::string_view r = Released(t.Size(), [&] {
    if (t.Of() != Form::Utf8) return Mumps::CopyTextView(t[0], i, n);
    // Index below 1 counts as 1 without shortening the count.
    if (i < 1) i = 1;
    if (n <= 0) return std::string_view();
    const std::int64_t to = n > std::numeric_limits<std::int64_t>::max() - i
                                ? std::numeric_limits<std::int64_t>::max()
                                : i + n - 1;
    return ExtractCharacters(t[0], i, to);
  });
  return Result(t.Of(), r);
}

std::int64_t Find(py::handle s, py::handle sub) {
  const Texts<2> t("find", {s, sub});
  return Released(t.Size(), [&] {
    const std::int64_t p = Mumps::Find(t[0], t[1]);
    return t.Of() == Form::Utf8 ? InCharacters(t[0], p) : p;
  });
}

std::int64_t PosText(py::handle sub, py::handle s) {
  const Texts<2> t("pos_text", {sub, s});
  return Released(t.Size(), [&] {
    const std::int64_t p = Mumps::PosText(t[0], t[1]);
    return t.Of() == Form::Utf8 ? InCharacters(t[1], p) : p;
  });
}

py::object Translate(py::handle s, py::handle from, py::handle to) {
  // Left out, the replacements are an empty text of the subject's kind.
  const py::object none =
      PyUnicode_Check(s.ptr()) ? py::object(py::str()) : py::object(py::bytes());
  const Texts<3> t("translate", {s, from, to.is_none() ? py::handle(none) : to});
  const std::string r = Released(t.Size(), [&] {
    return t.Of() == Form::Utf8 ? TranslateCharacters(t[0], t[1], t[2])
                                : Mumps::Translate(t[0], t[1], t[2]);
  });
  return Result(t.Of(), r);
}

template <std::string (*Justify)(std::string_view, std::int64_t, std::int64_t)>
py::object JustifyBy(const char* name, py::handle s, py::handle width) {
  const Texts<1> t(name, {s});
  std::int64_t w = Number(width, name, "width");
  if (t.Of() == Form::Utf8) w = WidthInBytes(t[0], w);
  const std::string r = Refusing(name, [&] {
    return Released(t.Size(), [&] { return Justify(t[0], w, Mumps::MaxTextLength); });
  });
  return Result(t.Of(), r);
}

// The pieces of one text in order, each made as the loop asks for it.
class PieceIterator {
 public:
  PieceIterator(py::handle s, py::handle delim)
      : s_(py::reinterpret_borrow<py::object>(s)),
        delim_(py::reinterpret_borrow<py::object>(delim)),
        texts_("pieces", {s_, delim_}),
        range_(texts_[0], texts_[1]),
        at_(range_.begin()) {}

  py::object Next() {
    if (at_ == range_.end()) throw py::stop_iteration();
    const std::string_view piece = *at_;
    ++at_;
    return Result(texts_.Of(), piece);
  }

 private:
  py::object s_, delim_;  // kept alive while the views into them are in use
  Texts<2> texts_;
  Mumps::PieceRange range_;
  Mumps::PieceRange::iterator at_;
};

// The same call as METH_FASTCALL: the positions of the arguments only.
PyObject* general_piece = nullptr;  // the module's own, alive as long as it

PyObject* FastPiece(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* keywords) {
  if (keywords != nullptr)
    return PyObject_Vectorcall(general_piece, args, static_cast<std::size_t>(count), keywords);
  if (count < 2 || count > 4) {
    PyErr_Format(PyExc_TypeError, "piece() takes from 2 to 4 arguments (%zd given)", count);
    return nullptr;
  }
  try {
    return Piece(args[0], args[1], count > 2 ? py::handle(args[2]) : py::int_(1),
                 count > 3 ? py::handle(args[3]) : py::none())
        .release()
        .ptr();
  } catch (py::error_already_set& e) {
    e.restore();
  } catch (py::builtin_exception& e) {
    e.set_error();
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
  }
  return nullptr;
}

constexpr char kPieceDoc[] =
    "piece(s, delim, first=1, last=None)\n--\n\n"
    "Pieces first to last (last defaults to first) of s cut by delim, with the delimiters\n"
    "between them: M's $PIECE. '' when first is below 1, above last or beyond the last\n"
    "piece; a last beyond the last piece stops there. A delimiter of several characters\n"
    "is matched whole, left to right, without overlap; '' leaves s one piece.\n\n"
    "  piece('ABC^DEF^GHI', '^', 2) == 'DEF'\n"
    "  piece('ABC^DEF^GHI', '^', 2, 3) == 'DEF^GHI'\n"
    "  piece('a^^^b', '^^', 2) == '^b'";

}  // namespace

PYBIND11_MODULE(_mumpsex, m) {
  m.doc() =
      "M's string functions ($PIECE and its setter, $LENGTH's piece count, $EXTRACT, $FIND, "
      "$TRANSLATE, $JUSTIFY) over bytes and str.";
  m.attr("MAX_TEXT_LENGTH") = Mumps::MaxTextLength;
  // piece is the call a loop over records makes: positional calls go past
  // pybind11's dispatch (which about doubles a record's time) straight to
  // Piece; calls with keywords take the general path.
  m.def("_piece", &Piece, py::arg("s"), py::arg("delim"), py::arg("first") = 1,
        py::arg("last") = py::none());
  general_piece = m.attr("_piece").ptr();
  static PyMethodDef piece = {
      "piece", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(FastPiece)),
      METH_FASTCALL | METH_KEYWORDS, kPieceDoc};
  m.add_object("piece", py::reinterpret_steal<py::object>(
                            PyCFunction_NewEx(&piece, nullptr, m.attr("__name__").ptr())));
  m.def("piece_count", &PieceCount, py::arg("s"), py::arg("delim"),
        "piece_count(s, delim)\n\n"
        "How many pieces delim cuts s into: its occurrences plus one, never less than 1\n"
        "(M's $LENGTH(s, delim)).\n\n"
        "  piece_count('A^B^', '^') == 3;  piece_count('', '^') == 1");
  m.def("set_piece", &SetPiece, py::arg("s"), py::arg("delim"), py::arg("first"), py::arg("value"),
        "set_piece(s, delim, first, value) or set_piece(s, delim, first, last, value)\n\n"
        "s with pieces first to last (last defaults to first) replaced by value: M's\n"
        "SET $PIECE. A first beyond the last piece extends s with delimiters up to it. The\n"
        "pieces after last follow value only when not empty, so setting the last piece but\n"
        "one of 'A^B^' drops the final empty piece. A last below first is not corrected.\n"
        "ValueError when the result would be longer than MAX_TEXT_LENGTH.\n\n"
        "  set_piece('A^B^C', '^', 5, 'X') == 'A^B^C^^X'\n"
        "  set_piece('A^B^C^D', '^', 2, 3, 'X') == 'A^X^D'\n"
        "  set_piece('A^B^', '^', 2, 'X') == 'A^X'");
  m.def("set_piece", &SetPieceRange, py::arg("s"), py::arg("delim"), py::arg("first"),
        py::arg("last"), py::arg("value"));
  m.def("extract", &Extract, py::arg("s"), py::arg("start") = 1, py::arg("end") = py::none(),
        "extract(s, start=1, end=None)\n\n"
        "Characters start to end of s, 1-based and inclusive (end defaults to start): M's\n"
        "$EXTRACT. A start below 1 counts as 1, an end past the end as the end; '' when end\n"
        "is below start.\n\n"
        "  extract('ABCDE', 2, 4) == 'BCD';  extract('ABCDE', -3, 2) == 'AB';\n"
        "  extract('ABCDE') == 'A'");
  m.def("find", &Find, py::arg("s"), py::arg("sub"),
        "find(s, sub)\n\n"
        "The position just after the leftmost sub in s, 1-based: M's $FIND. 0 when sub does\n"
        "not occur or either text is empty.\n\n"
        "  find('ABCBC', 'BC') == 4;  find('ABC', '') == 0");
  m.def("translate", &Translate, py::arg("s"), py::arg("from_chars"),
        py::arg("to_chars") = py::none(),
        "translate(s, from_chars, to_chars=None)\n\n"
        "s with each character of from_chars, in order, replaced by the character at the same\n"
        "place in to_chars, or deleted where to_chars is shorter or left out: M's\n"
        "$TRANSLATE. Passes chain: a character one pass writes is replaced again by a later\n"
        "pass for it; a repeated source character keeps its first replacement.\n\n"
        "  translate('ABCA', 'A') == 'BC';  translate('AB', 'AB', 'BC') == 'CC'");
  m.def(
      "justify_left",
      [](py::handle s, py::handle width) {
        return JustifyBy<Mumps::JustifyL>("justify_left", s, width);
      },
      py::arg("s"), py::arg("width"),
      "justify_left(s, width)\n\n"
      "s padded with spaces on the left to width: width - len(s) spaces and s when width is\n"
      "larger, s when equal, '' when smaller. ValueError past MAX_TEXT_LENGTH.\n\n"
      "  justify_left('ABC', 5) == '  ABC';  justify_left('ABC', 2) == ''");
  m.def(
      "justify_right",
      [](py::handle s, py::handle width) {
        return JustifyBy<Mumps::JustifyR>("justify_right", s, width);
      },
      py::arg("s"), py::arg("width"),
      "justify_right(s, width)\n\n"
      "s padded with spaces on the right by the piece setter's rule, set_piece(s, ' ',\n"
      "width - len(s) + 1, ''), so spaces already in s count as delimiters. For s without\n"
      "spaces: s and the spaces when width is larger, '' when equal, a space and s when one\n"
      "less, '' below that.\n\n"
      "  justify_right('ABC', 5) == 'ABC  ';  justify_right('ABC', 2) == ' ABC';\n"
      "  justify_right('A B', 4) == 'A '");
  m.def("copy_text", &CopyText, py::arg("s"), py::arg("index"), py::arg("count"),
        "copy_text(s, index, count)\n\n"
        "count characters of s from index, 1-based. An index below 1 counts as 1 without\n"
        "shortening count; a count past the end stops there; '' past the end or for a count\n"
        "of 0 or less.\n\n"
        "  copy_text('ABCDE', 2, 3) == 'BCD';  copy_text('ABCDE', -3, 2) == 'AB'");
  m.def("pos_text", &PosText, py::arg("sub"), py::arg("s"),
        "pos_text(sub, s)\n\n"
        "1-based position where the leftmost sub begins in s; 0 when absent or either text is\n"
        "empty. The text looked for comes first.\n\n"
        "  pos_text('BC', 'ABCBC') == 2");
  py::class_<PieceIterator>(m, "PieceIterator", "The pieces of one text, in order.")
      .def("__iter__", [](py::object self) { return self; })
      .def("__next__", &PieceIterator::Next);
  m.def(
      "pieces", [](py::handle s, py::handle delim) { return new PieceIterator(s, delim); },
      py::arg("s"), py::arg("delim"),
      "pieces(s, delim)\n\n"
      "An iterator over the pieces of s, from 1 to piece_count(s, delim), found as the loop\n"
      "goes, in one pass over s.\n\n"
      "  list(pieces('A^B^', '^')) == ['A', 'B', '']");
}
