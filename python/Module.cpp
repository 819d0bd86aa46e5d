// The library's functions for Python: the extension module mumpsex._mumpsex,
// which the package mumpsex re-exports.
//
// Texts: bytes, bytearray, memoryview (or any contiguous buffer) are read in
// place and give bytes, by the library's byte forms. A str gives a str, by
// its characters: one whose characters all lie in U+0000..U+00FF is read in
// place (CPython keeps it one byte a character) by the byte forms; any other
// is read as UTF-8, lone surrogates as "surrogatepass" writes them, by the
// library's UTF-8 forms, whose characters are Python's. The texts of one
// call are all str or all bytes-like, as in Python's own str and bytes
// methods.
//
// Each function is a vectorcall function of its own, with its arguments
// taken by position or by name at the same cost, and a signature that
// inspect reads from its docstring.
#include <Python.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <mumpsex/Utf8.h>

namespace py = pybind11;

namespace {

// Texts at least this long are worked on with the GIL released: below it,
// releasing and taking it back costs more than it lets others do.
constexpr std::size_t kReleaseFrom = 1 << 16;

// Raised past the first failure of a call: the Python error is set.
struct Raised {};

[[noreturn]] void Raise(PyObject* type, const std::string& message) {
  PyErr_SetString(type, message.c_str());
  throw Raised{};
}

// How the texts of a call are read: bytes, a str of one byte a character,
// or a str as UTF-8.
enum class Form { Bytes, Latin1, Utf8 };

// One text argument, read in place where it can be: a buffer held for the
// call, a str's own characters or its UTF-8, or that UTF-8 made for the call.
class Text {
 public:
  Text() = default;
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  ~Text() {
    if (held_) PyBuffer_Release(&buffer_);
    Py_XDECREF(made_);
  }

  void Read(PyObject* object, Form form) {
    if (form == Form::Latin1) {
      view_ = {static_cast<const char*>(PyUnicode_DATA(object)),
               static_cast<std::size_t>(PyUnicode_GET_LENGTH(object))};
      return;
    }
    if (form == Form::Utf8) {
      Py_ssize_t size = 0;
      if (const char* utf8 = PyUnicode_AsUTF8AndSize(object, &size)) {
        view_ = {utf8, static_cast<std::size_t>(size)};
        return;
      }
      // A lone surrogate has no UTF-8 of its own: its three bytes as
      // surrogatepass writes them, which the library takes as one character.
      PyErr_Clear();
      made_ = PyUnicode_AsEncodedString(object, "utf-8", "surrogatepass");
      if (made_ == nullptr) throw Raised{};
      view_ = {PyBytes_AS_STRING(made_), static_cast<std::size_t>(PyBytes_GET_SIZE(made_))};
      return;
    }
    if (PyBytes_Check(object)) {
      view_ = {PyBytes_AS_STRING(object), static_cast<std::size_t>(PyBytes_GET_SIZE(object))};
      return;
    }
    // A buffer that is not contiguous raises Python's own BufferError.
    if (PyObject_GetBuffer(object, &buffer_, PyBUF_SIMPLE) != 0) throw Raised{};
    held_ = true;
    view_ = {static_cast<const char*>(buffer_.buf), static_cast<std::size_t>(buffer_.len)};
  }

  std::string_view View() const { return view_; }

 private:
  std::string_view view_;
  Py_buffer buffer_{};
  bool held_ = false;
  PyObject* made_ = nullptr;
};

// The text arguments of one call, all read in one form.
template <std::size_t N>
class Texts {
 public:
  Texts(const char* function, const std::array<PyObject*, N>& objects,
        const std::array<int, N>& places) {
    bool strs = false, others = false, wide = false;
    for (std::size_t i = 0; i < N; ++i) {
      PyObject* o = objects[i];
      if (!PyUnicode_Check(o) && !PyObject_CheckBuffer(o))
        Raise(PyExc_TypeError, std::string(function) + "() argument " + std::to_string(places[i]) +
                                   " must be str, bytes or a bytes-like object, not " +
                                   Py_TYPE(o)->tp_name);
      (PyUnicode_Check(o) ? strs : others) = true;
      wide = wide || (PyUnicode_Check(o) && PyUnicode_KIND(o) != PyUnicode_1BYTE_KIND);
    }
    if (strs && others)
      Raise(PyExc_TypeError, std::string(function) +
                                 "() takes all its texts as str or all as bytes-like objects, "
                                 "not a mix");
    form_ = !strs ? Form::Bytes : wide ? Form::Utf8 : Form::Latin1;
    for (std::size_t i = 0; i < N; ++i) texts_[i].Read(objects[i], form_);
  }
  std::string_view operator[](std::size_t i) const { return texts_[i].View(); }
  Form Of() const { return form_; }
  // Whether the library's UTF-8 forms count this call's characters.
  bool Characters() const { return form_ == Form::Utf8; }
  std::size_t Size() const {
    std::size_t n = 0;
    for (const Text& t : texts_) n += t.View().size();
    return n;
  }

 private:
  std::array<Text, N> texts_;
  Form form_ = Form::Bytes;
};

// A result in the arguments' form.
PyObject* Result(Form form, std::string_view r) {
  const auto n = static_cast<Py_ssize_t>(r.size());
  PyObject* o = form == Form::Bytes    ? PyBytes_FromStringAndSize(r.data(), n)
                : form == Form::Latin1 ? PyUnicode_DecodeLatin1(r.data(), n, nullptr)
                                       : PyUnicode_DecodeUTF8(r.data(), n, "surrogatepass");
  if (o == nullptr) throw Raised{};
  return o;
}

PyObject* Result(std::int64_t n) {
  PyObject* o = PyLong_FromLongLong(n);
  if (o == nullptr) throw Raised{};
  return o;
}

// An integer argument: an int, or any object with __index__ (NumPy's
// integers), in the 64-bit range the library takes.
std::int64_t Number(PyObject* n, const char* function, const char* what) {
  if (!PyIndex_Check(n))
    Raise(PyExc_TypeError,
          std::string(function) + "() " + what + " must be an int, not " + Py_TYPE(n)->tp_name);
  PyObject* index = PyNumber_Index(n);
  if (index == nullptr) throw Raised{};
  int overflow = 0;
  const long long v = PyLong_AsLongLongAndOverflow(index, &overflow);
  if (overflow != 0) {
    PyObject* shown = PyObject_Str(index);
    const char* digits = shown ? PyUnicode_AsUTF8(shown) : nullptr;
    const std::string message = std::string(function) + "() " + what + " " +
                                (digits ? digits : "?") +
                                " is outside the 64-bit range (-2**63 to 2**63 - 1)";
    Py_XDECREF(shown);
    Py_DECREF(index);
    Raise(PyExc_OverflowError, message);
  }
  Py_DECREF(index);
  if (v == -1 && PyErr_Occurred()) throw Raised{};
  return v;
}

// Runs `work` with the GIL released when the texts are long.
template <typename Work>
auto Released(std::size_t size, Work&& work) {
  if (size < kReleaseFrom) return work();
  PyThreadState* state = PyEval_SaveThread();
  struct Restore {
    PyThreadState* state;
    ~Restore() { PyEval_RestoreThread(state); }
  } restore{state};
  return work();
}

// A refusal, in the terms of the texts given: characters of a str read one
// byte a character, bytes otherwise (of UTF-8, for other strs).
[[noreturn]] void Refused(const char* function, const Mumps::TooLong& e, Form form) {
  const char* unit = form == Form::Latin1 ? "characters"
                     : form == Form::Utf8 ? "bytes of UTF-8"
                                          : "bytes";
  const std::string length = e.Length() == Mumps::TooLong::kBeyond
                                 ? "more than " + std::to_string(Mumps::TooLong::kBeyond - 1)
                                 : std::to_string(e.Length());
  Raise(PyExc_ValueError, std::string(function) + "(): a result of " + length + " " + unit +
                              " is longer than MAX_TEXT_LENGTH (" +
                              std::to_string(Mumps::MaxTextLength) + ")");
}

// ---- Arguments by position or by name ----

// A function's parameters: their names (interned, so that a keyword given
// by a literal is found by one compare), and how many are required.
template <std::size_t N>
struct Parameters {
  const char* function;
  std::array<const char*, N> names;
  std::size_t required;
  std::array<PyObject*, N> interned{};

  bool Intern() {
    for (std::size_t i = 0; i < N; ++i)
      if ((interned[i] = PyUnicode_InternFromString(names[i])) == nullptr) return false;
    return true;
  }

  // The arguments in parameter order; null for one not given. A keyword
  // not among the names, one given twice or a missing one is a TypeError,
  // in Python's words.
  std::array<PyObject*, N> Parse(PyObject* const* args, Py_ssize_t count, PyObject* kwnames,
                                 std::size_t most = N) const {
    std::array<PyObject*, N> out{};
    const auto given = static_cast<std::size_t>(count);
    if (given > most)
      Raise(PyExc_TypeError, std::string(function) + "() takes at most " + std::to_string(most) +
                                 " positional arguments (" + std::to_string(given) + " given)");
    for (std::size_t i = 0; i < given; ++i) out[i] = args[i];
    if (kwnames != nullptr) {
      const Py_ssize_t keywords = PyTuple_GET_SIZE(kwnames);
      for (Py_ssize_t k = 0; k < keywords; ++k) {
        PyObject* key = PyTuple_GET_ITEM(kwnames, k);
        std::size_t at = N;
        for (std::size_t i = 0; i < N && at == N; ++i)
          if (key == interned[i]) at = i;
        for (std::size_t i = 0; i < N && at == N; ++i)
          if (PyUnicode_Compare(key, interned[i]) == 0) at = i;
        if (at == N) {
          const char* shown = PyUnicode_AsUTF8(key);
          Raise(PyExc_TypeError, std::string(function) + "() got an unexpected keyword argument '" +
                                     (shown ? shown : "?") + "'");
        }
        if (out[at] != nullptr)
          Raise(PyExc_TypeError,
                std::string(function) + "() got multiple values for argument '" + names[at] + "'");
        out[at] = args[count + k];
      }
    }
    for (std::size_t i = 0; i < required; ++i)
      if (out[i] == nullptr)
        Raise(PyExc_TypeError, std::string(function) + "() missing required argument '" + names[i] +
                                   "' (pos " + std::to_string(i + 1) + ")");
    return out;
  }
};

// Each Python function runs its body inside these rules: a failure set as a
// Python error, a refusal as ValueError, memory as MemoryError.
template <class Body>
PyObject* Run(Body body) {
  try {
    return body();
  } catch (const Raised&) {
  } catch (py::error_already_set& e) {
    e.restore();
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
  }
  return nullptr;
}

// A call on texts whose result the library builds, refused in the call's terms.
template <std::size_t N, class Work>
PyObject* Build(const char* function, const Texts<N>& t, Work work) {
  try {
    return Result(t.Of(), Released(t.Size(), work));
  } catch (const Mumps::TooLong& e) {
    Refused(function, e, t.Of());
  }
}

// A bytes result the library writes straight into the bytes object, so
// that a long one is written once, with the GIL released, and not copied
// again under it. `into` is the call's Into form, given the storage.
template <std::size_t N, class Into>
PyObject* BuildBytes(const char* function, const Texts<N>& t, Into into) {
  struct Room {
    PyObject* bytes = nullptr;
    bool released = false;  // the room is made without the GIL held
  } room;
  room.released = t.Size() >= kReleaseFrom;
  const Mumps::Storage out{[](void* owner, std::size_t n) -> char* {
                             auto* r = static_cast<Room*>(owner);
                             PyGILState_STATE gil{};
                             if (r->released) gil = PyGILState_Ensure();
                             r->bytes =
                                 PyBytes_FromStringAndSize(nullptr, static_cast<Py_ssize_t>(n));
                             if (r->released) PyGILState_Release(gil);
                             return r->bytes ? PyBytes_AS_STRING(r->bytes) : nullptr;
                           },
                           &room};
  std::size_t n = 0;
  try {
    n = Released(t.Size(), [&] { return into(out); });
  } catch (const Mumps::TooLong& e) {
    Refused(function, e, t.Of());
  }
  if (room.bytes == nullptr) throw Raised{};  // MemoryError, set by the room
  // A translation that deletes leaves room over.
  if (static_cast<Py_ssize_t>(n) != PyBytes_GET_SIZE(room.bytes) &&
      _PyBytes_Resize(&room.bytes, static_cast<Py_ssize_t>(n)) != 0)
    throw Raised{};
  return room.bytes;
}

// ---- The functions ----

Parameters<4> piece_parameters{"piece", {"s", "delim", "first", "last"}, 2};
PyObject* Piece(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Run([&] {
    const auto a = piece_parameters.Parse(args, count, kwnames);
    const Texts<2> t("piece", {a[0], a[1]}, {1, 2});
    const std::int64_t first = a[2] ? Number(a[2], "piece", "first") : 1;
    const std::int64_t last = a[3] && a[3] != Py_None ? Number(a[3], "piece", "last") : first;
    const std::string_view r = Released(t.Size(), [&] {
      return t.Characters() ? Mumps::Utf8::GetPiecesView(t[0], t[1], first, last)
                            : Mumps::GetPiecesView(t[0], t[1], first, last);
    });
    return Result(t.Of(), r);
  });
}

Parameters<2> piece_count_parameters{"piece_count", {"s", "delim"}, 2};
PyObject* PieceCount(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Run([&] {
    const auto a = piece_count_parameters.Parse(args, count, kwnames);
    const Texts<2> t("piece_count", {a[0], a[1]}, {1, 2});
    return Result(Released(t.Size(), [&] {
      return t.Characters() ? Mumps::Utf8::PieceCount(t[0], t[1]) : Mumps::PieceCount(t[0], t[1]);
    }));
  });
}

// set_piece(s, delim, first, value, *, last=None), or by position
// set_piece(s, delim, first, last, value) as M writes $PIECE(s,d,first,last).
Parameters<5> set_piece_parameters{"set_piece", {"s", "delim", "first", "value", "last"}, 3};
PyObject* SetPiece(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Run([&] {
    auto a = set_piece_parameters.Parse(args, count, kwnames);
    if (count == 5) std::swap(a[3], a[4]);  // (s, delim, first, last, value)
    if (a[3] == nullptr)
      Raise(PyExc_TypeError, "set_piece() missing required argument 'value' (pos 4)");
    const Texts<3> t("set_piece", {a[0], a[1], a[3]}, {1, 2, count == 5 ? 5 : 4});
    const std::int64_t first = Number(a[2], "set_piece", "first");
    const std::int64_t last = a[4] && a[4] != Py_None ? Number(a[4], "set_piece", "last") : first;
    if (t.Of() == Form::Bytes)
      return BuildBytes("set_piece", t, [&](const Mumps::Storage& out) {
        return Mumps::SetPiecesInto(out, t[0], t[1], first, last, t[2]);
      });
    return Build("set_piece", t, [&] {
      return t.Characters() ? Mumps::Utf8::SetPieces(t[0], t[1], first, last, t[2])
                            : Mumps::SetPieces(t[0], t[1], first, last, t[2]);
    });
  });
}

Parameters<3> extract_parameters{"extract", {"s", "start", "end"}, 1};
PyObject* Extract(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Run([&] {
    const auto a = extract_parameters.Parse(args, count, kwnames);
    const Texts<1> t("extract", {a[0]}, {1});
    const std::int64_t from = a[1] ? Number(a[1], "extract", "start") : 1;
    const std::int64_t to = a[2] && a[2] != Py_None ? Number(a[2], "extract", "end") : from;
    const std::string_view r = Released(t.Size(), [&] {
      return t.Characters() ? Mumps::Utf8::ExtractView(t[0], from, to)
                            : Mumps::ExtractView(t[0], from, to);
    });
    return Result(t.Of(), r);
  });
}

Parameters<3> copy_text_parameters{"copy_text", {"s", "index", "count"}, 3};
PyObject* CopyText(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Run([&] {
    const auto a = copy_text_parameters.Parse(args, count, kwnames);
    const Texts<1> t("copy_text", {a[0]}, {1});
    const std::int64_t index = Number(a[1], "copy_text", "index");
    const std::int64_t n = Number(a[2], "copy_text", "count");
    const std::string_view r = Released(t.Size(), [&] {
      return t.Characters() ? Mumps::Utf8::CopyTextView(t[0], index, n)
                            : Mumps::CopyTextView(t[0], index, n);
    });
    return Result(t.Of(), r);
  });
}

Parameters<2> find_parameters{"find", {"s", "sub"}, 2};
PyObject* Find(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Run([&] {
    const auto a = find_parameters.Parse(args, count, kwnames);
    const Texts<2> t("find", {a[0], a[1]}, {1, 2});
    return Result(Released(t.Size(), [&] {
      return t.Characters() ? Mumps::Utf8::Find(t[0], t[1]) : Mumps::Find(t[0], t[1]);
    }));
  });
}

Parameters<2> pos_text_parameters{"pos_text", {"sub", "s"}, 2};
PyObject* PosText(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Run([&] {
    const auto a = pos_text_parameters.Parse(args, count, kwnames);
    const Texts<2> t("pos_text", {a[0], a[1]}, {1, 2});
    return Result(Released(t.Size(), [&] {
      return t.Characters() ? Mumps::Utf8::PosText(t[0], t[1]) : Mumps::PosText(t[0], t[1]);
    }));
  });
}

Parameters<3> translate_parameters{"translate", {"s", "from_chars", "to_chars"}, 2};
PyObject* Translate(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Run([&] {
    auto a = translate_parameters.Parse(args, count, kwnames);
    // Left out, the replacements are an empty text of the subject's kind.
    static PyObject* const empty_str = PyUnicode_FromStringAndSize("", 0);
    static PyObject* const empty_bytes = PyBytes_FromStringAndSize("", 0);
    if (a[2] == nullptr || a[2] == Py_None) a[2] = PyUnicode_Check(a[0]) ? empty_str : empty_bytes;
    const Texts<3> t("translate", {a[0], a[1], a[2]}, {1, 2, 3});
    if (t.Of() == Form::Bytes)
      return BuildBytes("translate", t, [&](const Mumps::Storage& out) {
        return Mumps::TranslateInto(out, t[0], t[1], t[2]);
      });
    return Build("translate", t, [&] {
      return t.Characters() ? Mumps::Utf8::Translate(t[0], t[1], t[2])
                            : Mumps::Translate(t[0], t[1], t[2]);
    });
  });
}

template <bool Left>
PyObject* Justify(const Parameters<2>& parameters, PyObject* const* args, Py_ssize_t count,
                  PyObject* kwnames) {
  const char* name = parameters.function;
  return Run([&] {
    const auto a = parameters.Parse(args, count, kwnames);
    const Texts<1> t(name, {a[0]}, {1});
    const std::int64_t width = Number(a[1], name, "width");
    if (t.Of() == Form::Bytes)
      return BuildBytes(name, t, [&](const Mumps::Storage& out) {
        return Left ? Mumps::JustifyLInto(out, t[0], width) : Mumps::JustifyRInto(out, t[0], width);
      });
    return Build(name, t, [&] {
      if constexpr (Left)
        return t.Characters() ? Mumps::Utf8::JustifyL(t[0], width) : Mumps::JustifyL(t[0], width);
      else
        return t.Characters() ? Mumps::Utf8::JustifyR(t[0], width) : Mumps::JustifyR(t[0], width);
    });
  });
}

Parameters<2> justify_left_parameters{"justify_left", {"s", "width"}, 2};
PyObject* JustifyLeft(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Justify<true>(justify_left_parameters, args, count, kwnames);
}

Parameters<2> justify_right_parameters{"justify_right", {"s", "width"}, 2};
PyObject* JustifyRight(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Justify<false>(justify_right_parameters, args, count, kwnames);
}

// The pieces of one text in order, each made as the loop asks for it.
class PieceIterator {
 public:
  PieceIterator(py::handle s, py::handle delim)
      : s_(py::reinterpret_borrow<py::object>(s)),
        delim_(py::reinterpret_borrow<py::object>(delim)),
        texts_(Read(s_, delim_)) {
    if (texts_->Characters()) {
      const Mumps::Utf8::PieceRange range((*texts_)[0], (*texts_)[1]);
      char_at_ = range.begin();
      char_end_ = range.end();
    } else {
      const Mumps::PieceRange range((*texts_)[0], (*texts_)[1]);
      at_ = range.begin();
      end_ = range.end();
    }
  }

  py::object Next() {
    std::string_view piece;
    if (texts_->Characters()) {
      if (char_at_ == char_end_) throw py::stop_iteration();
      piece = *char_at_++;
    } else {
      if (at_ == end_) throw py::stop_iteration();
      piece = *at_++;
    }
    PyObject* o = nullptr;
    try {
      o = Result(texts_->Of(), piece);
    } catch (const Raised&) {
      throw py::error_already_set();
    }
    return py::reinterpret_steal<py::object>(o);
  }

 private:
  static std::unique_ptr<Texts<2>> Read(const py::object& s, const py::object& delim) {
    try {
      return std::make_unique<Texts<2>>("pieces", std::array<PyObject*, 2>{s.ptr(), delim.ptr()},
                                        std::array<int, 2>{1, 2});
    } catch (const Raised&) {
      throw py::error_already_set();
    }
  }

  py::object s_, delim_;  // kept alive while the views into them are in use
  std::unique_ptr<Texts<2>> texts_;
  Mumps::PieceRange::iterator at_, end_;
  Mumps::Utf8::PieceRange::iterator char_at_, char_end_;
};

Parameters<2> pieces_parameters{"pieces", {"s", "delim"}, 2};
PyObject* Pieces(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Run([&] {
    const auto a = pieces_parameters.Parse(args, count, kwnames);
    return py::cast(new PieceIterator(a[0], a[1]), py::return_value_policy::take_ownership)
        .release()
        .ptr();
  });
}

// ---- Columns: a list, tuple, NumPy array or pandas Series of texts ----

using Fast = PyObject* (*)(PyObject*, PyObject* const*, Py_ssize_t, PyObject*);

// A NumPy array of texts (objects, str or bytes): a column, though it
// exports a buffer. An array of numbers is a buffer of bytes, as before.
bool IsArrayOfTexts(PyObject* o) {
  if (std::strcmp(Py_TYPE(o)->tp_name, "numpy.ndarray") != 0) return false;
  PyObject* dtype = PyObject_GetAttrString(o, "dtype");
  PyObject* kind = dtype ? PyObject_GetAttrString(dtype, "kind") : nullptr;
  const char* k = kind && PyUnicode_Check(kind) ? PyUnicode_AsUTF8(kind) : nullptr;
  const bool texts = k != nullptr && k[0] != '\0' && std::strchr("OUS", k[0]) != nullptr;
  Py_XDECREF(kind);
  Py_XDECREF(dtype);
  PyErr_Clear();
  return texts;
}

// Python's own texts, and any buffer but an array of texts.
bool IsText(PyObject* o) {
  return PyUnicode_Check(o) || PyBytes_Check(o) || (PyObject_CheckBuffer(o) && !IsArrayOfTexts(o));
}

// A column this module loops over: a list or tuple as it is, a NumPy
// array of texts or anything of pandas by mumpsex._columns, which makes it a list
// and the results its own kind again.
bool IsColumn(PyObject* o) {
  if (IsText(o)) return false;
  if (PyList_Check(o) || PyTuple_Check(o) || IsArrayOfTexts(o)) return true;
  PyObject* module = PyObject_GetAttrString(reinterpret_cast<PyObject*>(Py_TYPE(o)), "__module__");
  if (module == nullptr) {
    PyErr_Clear();
    return false;
  }
  const char* name = PyUnicode_Check(module) ? PyUnicode_AsUTF8(module) : nullptr;
  const bool pandas = name != nullptr && std::strncmp(name, "pandas", 6) == 0;
  if (name == nullptr) PyErr_Clear();
  Py_DECREF(module);
  return pandas;
}

// A missing value, as Python, NumPy and pandas write one: None, a NaN
// (float or NumPy's), pandas.NA. It stays as it is in the result.
bool IsMissing(PyObject* o) {
  if (o == Py_None) return true;
  if (PyFloat_Check(o)) return std::isnan(PyFloat_AS_DOUBLE(o));
  return std::strcmp(Py_TYPE(o)->tp_name, "NAType") == 0;
}

// Where the subject is: position `at`, or the keyword s.
Py_ssize_t Subject(Py_ssize_t count, PyObject* kwnames, Py_ssize_t at, PyObject* s) {
  if (count > at) return at;
  if (kwnames == nullptr) return -1;
  for (Py_ssize_t k = 0; k < PyTuple_GET_SIZE(kwnames); ++k) {
    PyObject* key = PyTuple_GET_ITEM(kwnames, k);
    if (key == s || PyUnicode_Compare(key, s) == 0) return count + k;
  }
  return -1;
}

// What a function gives for each value: a text, an int, or the pieces (a
// list for each value, where the function alone gives an iterator).
enum class Gives { Text, Number, Pieces };
constexpr const char* kGives[] = {"text", "number", "pieces"};

// The failure at value i says where it was, as a note on the exception.
void Noted(Py_ssize_t i) {
  PyObject *type, *value, *trace;
  PyErr_Fetch(&type, &value, &trace);
  PyErr_NormalizeException(&type, &value, &trace);
  if (value != nullptr) {
    const std::string note = "at value " + std::to_string(i) + " of the column";
    PyObject* done = PyObject_CallMethod(value, "add_note", "s", note.c_str());
    if (done == nullptr) PyErr_Clear();  // Python before 3.11
    Py_XDECREF(done);
  }
  PyErr_Restore(type, value, trace);
}

// The call made once for each value of the column in args[subject], in
// this loop: a list of the results, a missing value kept as it was.
PyObject* Over(Fast f, Gives gives, PyObject* const* args, Py_ssize_t count, PyObject* kwnames,
               Py_ssize_t subject, PyObject* values, bool& missing) {
  const Py_ssize_t all = count + (kwnames ? PyTuple_GET_SIZE(kwnames) : 0);
  std::array<PyObject*, 8> call{};
  std::copy(args, args + all, call.begin());
  // Another thread may change a list while a long value is worked on with
  // the GIL released: the loop reads a tuple of its items as they were,
  // which holds each of them.
  struct Held {
    PyObject* tuple;
    ~Held() { Py_XDECREF(tuple); }
  } held{PyList_Check(values) ? PyList_AsTuple(values) : (Py_INCREF(values), values)};
  if (held.tuple == nullptr) return nullptr;
  const Py_ssize_t n = PyTuple_GET_SIZE(held.tuple);
  PyObject** items = PySequence_Fast_ITEMS(held.tuple);
  PyObject* out = PyList_New(n);
  if (out == nullptr) return nullptr;
  for (Py_ssize_t i = 0; i < n; ++i) {
    PyObject* item = items[i];
    PyObject* r;
    if (IsMissing(item)) {
      missing = true;
      Py_INCREF(item);
      r = item;
    } else {
      call[subject] = item;
      r = f(nullptr, call.data(), count, kwnames);
      if (r != nullptr && gives == Gives::Pieces) {
        PyObject* iterator = r;
        r = PySequence_List(iterator);
        Py_DECREF(iterator);
      }
      if (r == nullptr) {
        Py_DECREF(out);
        Noted(i);
        return nullptr;
      }
    }
    PyList_SET_ITEM(out, i, r);
  }
  return out;
}

// f over a column, or f itself on a text.
PyObject* Columns(Fast f, Gives gives, Py_ssize_t at, PyObject* s_name, PyObject* const* args,
                  Py_ssize_t count, PyObject* kwnames) {
  const Py_ssize_t subject = Subject(count, kwnames, at, s_name);
  if (subject < 0 || !IsColumn(args[subject])) return f(nullptr, args, count, kwnames);
  if (count + (kwnames ? PyTuple_GET_SIZE(kwnames) : 0) > 8)
    return f(nullptr, args, count, kwnames);  // too many: f says so
  PyObject* column = args[subject];
  bool missing = false;
  if (PyList_Check(column) || PyTuple_Check(column))
    return Over(f, gives, args, count, kwnames, subject, column, missing);
  // Other kinds: the values as a list, and back to the column's kind.
  // Not a static of C++'s own: its guard would be held across an import,
  // which lets the GIL go, and a second thread would wait on it holding
  // the GIL.
  static PyObject* split = nullptr;
  if (split == nullptr) {
    PyObject* module = PyImport_ImportModule("mumpsex._columns");
    PyObject* function = module ? PyObject_GetAttrString(module, "split") : nullptr;
    Py_XDECREF(module);
    if (function == nullptr) return nullptr;
    if (split == nullptr)
      split = function;
    else
      Py_DECREF(function);
  }
  PyObject* pair = PyObject_CallOneArg(split, column);
  if (pair == nullptr) return nullptr;
  PyObject* values = PyTuple_GET_ITEM(pair, 0);
  PyObject* make = PyTuple_GET_ITEM(pair, 1);
  PyObject* results = Over(f, gives, args, count, kwnames, subject, values, missing);
  PyObject* made = nullptr;
  if (results != nullptr) {
    made = PyObject_CallFunction(make, "OsO", results, kGives[static_cast<int>(gives)],
                                 missing ? Py_True : Py_False);
    Py_DECREF(results);
  }
  Py_DECREF(pair);
  return made;
}

PyObject* s_name = nullptr;  // "s", interned

template <Fast F, Gives G, Py_ssize_t At = 0>
PyObject* OrColumn(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Columns(F, G, At, s_name, args, count, kwnames);
}

// OrColumn as the method table holds a fast call.
template <Fast F, Gives G, Py_ssize_t At = 0>
PyCFunction Method() {
  return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(OrColumn<F, G, At>));
}

// ---- The module ----

#define MUMPSEX_STRINGIZE(x) #x
#define MUMPSEX_VERSION_TEXT(a, b, c) \
  MUMPSEX_STRINGIZE(a) "." MUMPSEX_STRINGIZE(b) "." MUMPSEX_STRINGIZE(c)

PyMethodDef kFunctions[] = {
    {"piece", Method<Piece, Gives::Text>(), METH_FASTCALL | METH_KEYWORDS,
     "piece(s, delim, first=1, last=None)\n--\n\n"
     "Pieces first to last (last defaults to first) of s cut by delim, with the delimiters\n"
     "between them: M's $PIECE. '' when first is below 1, above last or beyond the last\n"
     "piece; a last beyond the last piece stops there. A delimiter of several characters\n"
     "is matched whole, left to right, without overlap; '' leaves s one piece.\n\n"
     "  piece('ABC^DEF^GHI', '^', 2) == 'DEF'\n"
     "  piece('ABC^DEF^GHI', '^', 2, 3) == 'DEF^GHI'\n"
     "  piece('a^^^b', '^^', 2) == '^b'"},
    {"piece_count", Method<PieceCount, Gives::Number>(), METH_FASTCALL | METH_KEYWORDS,
     "piece_count(s, delim)\n--\n\n"
     "How many pieces delim cuts s into: its occurrences plus one, never less than 1\n"
     "(M's $LENGTH(s, delim)).\n\n"
     "  piece_count('A^B^', '^') == 3;  piece_count('', '^') == 1"},
    {"set_piece", Method<SetPiece, Gives::Text>(), METH_FASTCALL | METH_KEYWORDS,
     "set_piece(s, delim, first, value, *, last=None)\n--\n\n"
     "s with pieces first to last (last defaults to first) replaced by value: M's\n"
     "SET $PIECE. By position, set_piece(s, delim, first, last, value) as M writes it.\n"
     "A first beyond the last piece extends s with delimiters up to it. The pieces after\n"
     "last follow value only when not empty, so setting the last piece but one of 'A^B^'\n"
     "drops the final empty piece. A last below first is not corrected. ValueError when\n"
     "the result would be longer than MAX_TEXT_LENGTH.\n\n"
     "  set_piece('A^B^C', '^', 5, 'X') == 'A^B^C^^X'\n"
     "  set_piece('A^B^C^D', '^', 2, 3, 'X') == 'A^X^D'\n"
     "  set_piece('A^B^', '^', 2, 'X') == 'A^X'"},
    {"extract", Method<Extract, Gives::Text>(), METH_FASTCALL | METH_KEYWORDS,
     "extract(s, start=1, end=None)\n--\n\n"
     "Characters start to end of s, 1-based and inclusive (end defaults to start): M's\n"
     "$EXTRACT. A start below 1 counts as 1, an end past the end as the end; '' when end\n"
     "is below start.\n\n"
     "  extract('ABCDE', 2, 4) == 'BCD';  extract('ABCDE', -3, 2) == 'AB';\n"
     "  extract('ABCDE') == 'A'"},
    {"find", Method<Find, Gives::Number>(), METH_FASTCALL | METH_KEYWORDS,
     "find(s, sub)\n--\n\n"
     "The position just after the leftmost sub in s, 1-based: M's $FIND. 0 when sub does\n"
     "not occur or either text is empty.\n\n"
     "  find('ABCBC', 'BC') == 4;  find('ABC', '') == 0"},
    {"translate", Method<Translate, Gives::Text>(), METH_FASTCALL | METH_KEYWORDS,
     "translate(s, from_chars, to_chars=None)\n--\n\n"
     "s with each character of from_chars, in order, replaced by the character at the same\n"
     "place in to_chars, or deleted where to_chars is shorter or left out: M's\n"
     "$TRANSLATE. Passes chain: a character one pass writes is replaced again by a later\n"
     "pass for it; a repeated source character keeps its first replacement.\n\n"
     "  translate('ABCA', 'A') == 'BC';  translate('AB', 'AB', 'BC') == 'CC'"},
    {"justify_left", Method<JustifyLeft, Gives::Text>(), METH_FASTCALL | METH_KEYWORDS,
     "justify_left(s, width)\n--\n\n"
     "s padded with spaces on the left to width: width - len(s) spaces and s when width is\n"
     "larger, s when equal, '' when smaller. ValueError past MAX_TEXT_LENGTH.\n\n"
     "  justify_left('ABC', 5) == '  ABC';  justify_left('ABC', 2) == ''"},
    {"justify_right", Method<JustifyRight, Gives::Text>(), METH_FASTCALL | METH_KEYWORDS,
     "justify_right(s, width)\n--\n\n"
     "s padded with spaces on the right by the piece setter's rule, set_piece(s, ' ',\n"
     "width - len(s) + 1, ''), so spaces already in s count as delimiters. For s without\n"
     "spaces: s and the spaces when width is larger, '' when equal, a space and s when one\n"
     "less, '' below that.\n\n"
     "  justify_right('ABC', 5) == 'ABC  ';  justify_right('ABC', 2) == ' ABC';\n"
     "  justify_right('A B', 4) == 'A '"},
    {"copy_text", Method<CopyText, Gives::Text>(), METH_FASTCALL | METH_KEYWORDS,
     "copy_text(s, index, count)\n--\n\n"
     "count characters of s from index, 1-based. An index below 1 counts as 1 without\n"
     "shortening count; a count past the end stops there; '' past the end or for a count\n"
     "of 0 or less.\n\n"
     "  copy_text('ABCDE', 2, 3) == 'BCD';  copy_text('ABCDE', -3, 2) == 'AB'"},
    {"pos_text", Method<PosText, Gives::Number, 1>(), METH_FASTCALL | METH_KEYWORDS,
     "pos_text(sub, s)\n--\n\n"
     "1-based position where the leftmost sub begins in s; 0 when absent or either text is\n"
     "empty. The text looked for comes first.\n\n"
     "  pos_text('BC', 'ABCBC') == 2"},
    {"pieces", Method<Pieces, Gives::Pieces>(), METH_FASTCALL | METH_KEYWORDS,
     "pieces(s, delim)\n--\n\n"
     "An iterator over the pieces of s, from 1 to piece_count(s, delim), found as the loop\n"
     "goes, in one pass over s.\n\n"
     "  list(pieces('A^B^', '^')) == ['A', 'B', '']"},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

PYBIND11_MODULE(_mumpsex, m) {
  m.doc() =
      "M's string functions ($PIECE and its setter, $LENGTH's piece count, $EXTRACT, $FIND, "
      "$TRANSLATE, $JUSTIFY) over bytes and str.";
  m.attr("MAX_TEXT_LENGTH") = Mumps::MaxTextLength;
  m.attr("__version__") =
      MUMPSEX_VERSION_TEXT(MUMPS_VERSION_MAJOR, MUMPS_VERSION_MINOR, MUMPS_VERSION_PATCH);
  if (!piece_parameters.Intern() || !piece_count_parameters.Intern() ||
      !set_piece_parameters.Intern() || !extract_parameters.Intern() ||
      !copy_text_parameters.Intern() || !find_parameters.Intern() ||
      !pos_text_parameters.Intern() || !translate_parameters.Intern() ||
      !justify_left_parameters.Intern() || !justify_right_parameters.Intern() ||
      !pieces_parameters.Intern() || (s_name = PyUnicode_InternFromString("s")) == nullptr)
    throw py::error_already_set();
  py::class_<PieceIterator>(m, "PieceIterator", "The pieces of one text, in order.")
      .def("__iter__", [](py::object self) { return self; })
      .def("__next__", &PieceIterator::Next);
  for (PyMethodDef* def = kFunctions; def->ml_name != nullptr; ++def) {
    PyObject* function = PyCFunction_NewEx(def, nullptr, m.attr("__name__").ptr());
    if (function == nullptr) throw py::error_already_set();
    m.add_object(def->ml_name, py::reinterpret_steal<py::object>(function));
  }
}
