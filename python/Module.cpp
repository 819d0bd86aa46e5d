// The library's functions for Python: the extension module mumpsex._mumpsex,
// which the package mumpsex re-exports. Every function of the description
// (<mumpsex/Functions.h>) is a vectorcall function of its own, made from
// its row: its parameters by position or by name at the same cost, its
// signature and documentation, which inspect and help() read.
//
// Texts: bytes, bytearray, memoryview (or any contiguous buffer) are read in
// place and give bytes, by the library's byte forms. A str gives a str, by
// its characters: one whose characters all lie in U+0000..U+00FF is read in
// place (CPython keeps it one byte a character) by the byte forms; any other
// is read as UTF-8, lone surrogates as "surrogatepass" writes them, by the
// library's UTF-8 forms, whose characters are Python's. The texts of one
// call are all str or all bytes-like, as in Python's own str and bytes
// methods. Bound with Python's C API alone.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include <mumpsex/Functions.h>

namespace {

namespace F = Mumps::functions;
constexpr std::size_t kFunctions = std::size(F::kAll);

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
  Py_buffer buffer_;  // set only when held_: 80 bytes not cleared on every call
  bool held_ = false;
  PyObject* made_ = nullptr;
};

// The text arguments of one call, all read in one form: `objects[i]` is
// given as argument `places[i]`; N, the most a function has.
template <int N>
class Texts {
 public:
  Texts(const char* function, PyObject* const* objects, const int* places, int n) : count_(n) {
    bool strs = false, others = false, wide = false;
    for (int i = 0; i < n; ++i) {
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
    for (int i = 0; i < n; ++i) texts_[i].Read(objects[i], form_);
  }
  Texts(const Texts&) = delete;
  Texts& operator=(const Texts&) = delete;

  std::string_view operator[](int i) const { return texts_[i].View(); }
  Form Of() const { return form_; }
  // The library counts this call's characters in its UTF-8 forms; a str of
  // one byte a character counts the same in bytes.
  Mumps::Unit Unit() const {
    return form_ == Form::Utf8 ? Mumps::Unit::Characters : Mumps::Unit::Bytes;
  }
  std::size_t Size() const {
    std::size_t n = 0;
    for (int i = 0; i < count_; ++i) n += texts_[i].View().size();
    return n;
  }

 private:
  std::array<Text, N> texts_;
  int count_;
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
  Raise(PyExc_ValueError,
        std::string(function) + "(): " + Mumps::Refusal(e, unit) + " (MAX_TEXT_LENGTH)");
}

// Each Python function runs inside these rules: a failure set as a Python
// error, a refusal as ValueError, memory as MemoryError.
template <class Body>
PyObject* Run(Body body) {
  try {
    return body();
  } catch (const Raised&) {
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
  }
  return nullptr;
}

// ---- Arguments by position or by name ----

// The parameter names of each function, interned, so that a keyword given
// by a literal is found by one compare.
PyObject* g_names[kFunctions][F::kMostParameters] = {};

// Where a parameter stands in the Python signature: skipped ones last,
// keyword-only.
int Place(const F::Function& f, int k) {
  int place = 0;
  for (int j = 0; j < f.count; ++j)
    if (!f.parameters[j].skipped && j < k) ++place;
  if (f.parameters[k].skipped) place = f.count - 1;
  return place + 1;
}

// Worked out once: the parameter of each argument by position, for each
// number of them, and each parameter's place in the signature.
signed char g_parameter[kFunctions][F::kMostParameters + 1][F::kMostParameters] = {};
signed char g_place[kFunctions][F::kMostParameters] = {};

bool Intern() {
  for (std::size_t i = 0; i < kFunctions; ++i) {
    const F::Function& f = F::kAll[i];
    for (int k = 0; k < f.count; ++k) {
      if ((g_names[i][k] = PyUnicode_InternFromString(f.parameters[k].name)) == nullptr)
        return false;
      g_place[i][k] = static_cast<signed char>(Place(f, k));
      for (int given = 0; given <= f.count; ++given)
        g_parameter[i][given][k] = static_cast<signed char>(f.ParameterAt(given, k));
    }
  }
  return true;
}

// The arguments of a call of function i in parameter order; null for one
// not given (None stands for a number left out). A keyword not among the
// names, one given twice or a missing one is a TypeError, in Python's words.
template <std::size_t i>
std::array<PyObject*, F::kMostParameters> Parse(PyObject* const* args, Py_ssize_t count,
                                                PyObject* kwnames) {
  constexpr const F::Function& f = F::kAll[i];
  std::array<PyObject*, F::kMostParameters> out{};
  const auto given = static_cast<int>(count);
  if (count > f.count)
    Raise(PyExc_TypeError, std::string(f.name) + "() takes at most " + std::to_string(f.count) +
                               " positional arguments (" + std::to_string(count) + " given)");
  for (int p = 0; p < given; ++p) out[g_parameter[i][given][p]] = args[p];
  if (kwnames == nullptr && given >= f.count) return out;
  if (kwnames != nullptr) {
    const Py_ssize_t keywords = PyTuple_GET_SIZE(kwnames);
    for (Py_ssize_t k = 0; k < keywords; ++k) {
      PyObject* key = PyTuple_GET_ITEM(kwnames, k);
      int at = f.count;
      for (int j = 0; j < f.count && at == f.count; ++j)
        if (key == g_names[i][j]) at = j;
      for (int j = 0; j < f.count && at == f.count; ++j)
        if (PyUnicode_Compare(key, g_names[i][j]) == 0) at = j;
      if (at == f.count) {
        const char* shown = PyUnicode_AsUTF8(key);
        Raise(PyExc_TypeError, std::string(f.name) + "() got an unexpected keyword argument '" +
                                   (shown ? shown : "?") + "'");
      }
      if (out[at] != nullptr)
        Raise(PyExc_TypeError, std::string(f.name) + "() got multiple values for argument '" +
                                   f.parameters[at].name + "'");
      out[at] = args[count + k];
    }
  }
  for (int k = 0; k < f.count; ++k)
    if (out[k] == nullptr && f.parameters[k].left_out == F::Default::None)
      Raise(PyExc_TypeError, std::string(f.name) + "() missing required argument '" +
                                 f.parameters[k].name + "' (pos " + std::to_string(g_place[i][k]) +
                                 ")");
  return out;
}

// Set while a column's arguments are checked: a call then stops once its
// arguments are read, before the library does any work.
bool g_checking_only = false;  // read and set with the GIL held

// ---- The pieces, one by one ----

// The iterator pieces() gives: the texts held (a buffer stays exported) as
// long as it lives, and the pieces made as the loop asks for them. The end
// is the end of the iteration, not an exception.
struct PieceIterator {
  PyObject_HEAD PyObject* s;
  PyObject* delim;
  Texts<2>* texts;
  Mumps::PieceCursor walk;
};

void PieceIteratorFree(PyObject* self) {
  auto* it = reinterpret_cast<PieceIterator*>(self);
  delete it->texts;
  Py_XDECREF(it->s);
  Py_XDECREF(it->delim);
  Py_TYPE(self)->tp_free(self);
}

PyObject* PieceIteratorNext(PyObject* self) {
  auto* it = reinterpret_cast<PieceIterator*>(self);
  std::string_view piece;
  if (it->texts == nullptr || !it->walk.Next(piece)) return nullptr;
  return Run([&] { return Result(it->texts->Of(), piece); });
}

// A static type, made ready at start; the members not named are zero.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
PyTypeObject g_piece_iterator_type = {
    // (The macro ends in a comma of its own.)
    .ob_base = PyVarObject_HEAD_INIT(nullptr, 0)  // NOLINT
                   .tp_name = "mumpsex._mumpsex.PieceIterator",
    .tp_basicsize = sizeof(PieceIterator),
    .tp_dealloc = PieceIteratorFree,
    .tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION,
    .tp_doc = "The pieces of one text, in order, made by pieces().",
    .tp_iter = PyObject_SelfIter,
    .tp_iternext = PieceIteratorNext,
};
#pragma GCC diagnostic pop
PyTypeObject* const g_piece_iterator = &g_piece_iterator_type;

// ---- The functions ----

// A bytes result the library writes straight into the bytes object, so
// that a long one is written once, with the GIL released, and not copied
// again under it.
template <int N>
PyObject* BuildBytes(const F::Function& f, const Texts<N>& t, const F::Arguments& a) {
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
  F::Result r;
  try {
    Released(t.Size(), [&] { f.call(t.Unit(), a, &out, r); });
  } catch (const Mumps::TooLong& e) {
    Refused(f.name, e, t.Of());
  }
  if (room.bytes == nullptr) {
    if (PyErr_Occurred()) throw Raised{};  // MemoryError, set by the room
    // A function with no form that writes into storage gave its text.
    return Result(Form::Bytes, r.text);
  }
  // A translation that deletes leaves room over.
  if (static_cast<Py_ssize_t>(r.length) != PyBytes_GET_SIZE(room.bytes) &&
      _PyBytes_Resize(&room.bytes, static_cast<Py_ssize_t>(r.length)) != 0)
    throw Raised{};
  return room.bytes;
}

// Function i on texts: its arguments put in place and completed by M's
// defaults, the call in the texts' unit, the result in their form.
// How many texts a function takes.
constexpr int TextsOf(const F::Function& f) {
  int n = 0;
  for (int k = 0; k < f.count; ++k) n += F::IsText(f.parameters[k].role);
  return n;
}

// Left out, a text is an empty one of the subject's kind; made at start.
PyObject* g_empty_str = nullptr;
PyObject* g_empty_bytes = nullptr;

// Parameter k of function i, worked out at compile time: the place among
// the texts of a text parameter.
template <std::size_t i, int k>
constexpr int TextPlace() {
  int n = 0;
  for (int j = 0; j < k; ++j) n += F::IsText(F::kAll[i].parameters[j].role);
  return n;
}

// Reads argument o of parameter k: a text into texts (with its place in
// the signature, for messages), a number into call.
template <std::size_t i, int k>
inline void ReadArgument(PyObject* o, PyObject* subject, PyObject** texts, int* places, bool* given,
                         F::Arguments& call) {
  constexpr const F::Parameter& p = F::kAll[i].parameters[k];
  if constexpr (F::IsText(p.role)) {
    // None stands for a text left out only where one may be.
    if constexpr (p.left_out == F::Default::None)
      given[k] = o != nullptr;
    else
      given[k] = o != nullptr && o != Py_None;
    if (!given[k]) o = PyUnicode_Check(subject) ? g_empty_str : g_empty_bytes;
    texts[TextPlace<i, k>()] = o;
    places[TextPlace<i, k>()] = g_place[i][k];
  } else if (o != nullptr && o != Py_None) {
    given[k] = true;
    call.number[k] = Number(o, F::kAll[i].name, p.name);
  }
}

// M's default for parameter k, where it was not given, and a text's view.
template <std::size_t i, int k, class T>
inline void CompleteArgument(const T& t, const bool* given, F::Arguments& call) {
  constexpr const F::Parameter& p = F::kAll[i].parameters[k];
  if constexpr (F::IsText(p.role)) {
    call.text[k] = t[TextPlace<i, k>()];
  } else if constexpr (p.left_out == F::Default::One) {
    if (!given[k]) call.number[k] = 1;
  } else if constexpr (p.left_out == F::Default::Previous) {
    if (!given[k]) call.number[k] = call.number[k - 1];
  }
}

// A template, so that each function's parameters are read by code of its
// own, each parameter's kind and default known as it is compiled.
template <std::size_t i>
PyObject* Scalar(PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  constexpr const F::Function& f = F::kAll[i];
  return Run([&]() -> PyObject* {
    const auto a = Parse<i>(args, count, kwnames);
    constexpr int n = TextsOf(f);
    PyObject* texts[n];
    int places[n];
    bool given[F::kMostParameters] = {};
    F::Arguments call;
    [&]<int... k>(std::integer_sequence<int, k...>) {
      (ReadArgument<i, k>(a[k], a[F::kAll[i].subject], texts, places, given, call), ...);
    }
    (std::make_integer_sequence<int, F::kAll[i].count>{});
    if (g_checking_only) {
      // Only the arguments were asked about: the texts' kinds too.
      const Texts<TextsOf(f)> t(f.name, texts, places, n);
      Py_RETURN_NONE;
    }
    if (f.gives == F::Gives::Rows) {
      auto* it = PyObject_New(PieceIterator, g_piece_iterator);
      if (it == nullptr) throw Raised{};
      it->texts = nullptr;
      it->s = it->delim = nullptr;
      new (&it->walk) Mumps::PieceCursor();
      PyObject* self = reinterpret_cast<PyObject*>(it);
      try {
        it->texts = new Texts<2>(f.name, texts, places, n);
      } catch (...) {
        Py_DECREF(self);
        throw;
      }
      Py_INCREF(it->s = texts[0]);
      Py_INCREF(it->delim = texts[1]);
      const int subject = TextPlace<i, f.subject>();
      it->walk =
          Mumps::PieceCursor(it->texts->Unit(), (*it->texts)[subject], (*it->texts)[1 - subject]);
      return self;
    }
    const Texts<n> t(f.name, texts, places, n);
    [&]<int... k>(std::integer_sequence<int, k...>) {
      (CompleteArgument<i, k>(t, given, call), ...);
    }
    (std::make_integer_sequence<int, F::kAll[i].count>{});
    if (f.gives == F::Gives::Text && t.Of() == Form::Bytes) return BuildBytes(f, t, call);
    F::Result r;
    try {
      Released(t.Size(), [&] { f.call(t.Unit(), call, nullptr, r); });
    } catch (const Mumps::TooLong& e) {
      Refused(f.name, e, t.Of());
    }
    if (f.gives == F::Gives::Number) {
      PyObject* o = PyLong_FromLongLong(r.number);
      if (o == nullptr) throw Raised{};
      return o;
    }
    return Result(t.Of(), f.gives == F::Gives::View ? r.view : std::string_view(r.text));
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
// (float or NumPy's), pandas.NA, pandas.NaT. It stays as it is in the result.
bool IsMissing(PyObject* o) {
  if (o == Py_None) return true;
  if (PyFloat_Check(o)) return std::isnan(PyFloat_AS_DOUBLE(o));
  const char* type = Py_TYPE(o)->tp_name;
  return std::strcmp(type, "NAType") == 0 || std::strcmp(type, "NaTType") == 0;
}

// Where function i's subject is in a call: its place by position, or
// among the keywords; -1 if not given.
Py_ssize_t Subject(std::size_t i, Py_ssize_t count, PyObject* kwnames) {
  const F::Function& f = F::kAll[i];
  for (int p = 0; p < count; ++p)
    if (g_parameter[i][count][p] == f.subject) return p;
  if (kwnames == nullptr) return -1;
  for (Py_ssize_t k = 0; k < PyTuple_GET_SIZE(kwnames); ++k) {
    PyObject* key = PyTuple_GET_ITEM(kwnames, k);
    if (key == g_names[i][f.subject] || PyUnicode_Compare(key, g_names[i][f.subject]) == 0)
      return count + k;
  }
  return -1;
}

// What the column's maker gives for each value (mumpsex._columns).
const char* GivesName(F::Gives gives) {
  return gives == F::Gives::Number ? "number" : gives == F::Gives::Rows ? "pieces" : "text";
}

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
PyObject* Over(Fast f, F::Gives gives, PyObject* const* args, Py_ssize_t count, PyObject* kwnames,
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
  // The arguments are checked once, before any value and on an empty
  // column too: the call on an empty text of the values' kind.
  {
    PyObject* probe = g_empty_str;
    for (Py_ssize_t i = 0; i < n; ++i)
      if (!IsMissing(items[i])) {
        if (!PyUnicode_Check(items[i]) && PyObject_CheckBuffer(items[i])) probe = g_empty_bytes;
        break;
      }
    call[subject] = probe;
    g_checking_only = true;
    PyObject* r = f(nullptr, call.data(), count, kwnames);
    g_checking_only = false;
    if (r == nullptr) return nullptr;
    Py_DECREF(r);
  }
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
      if (r != nullptr && gives == F::Gives::Rows) {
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
PyObject* Columns(Fast f, F::Gives gives, Py_ssize_t subject, PyObject* const* args,
                  Py_ssize_t count, PyObject* kwnames) {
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
    made =
        PyObject_CallFunction(make, "OsO", results, GivesName(gives), missing ? Py_True : Py_False);
    Py_DECREF(results);
  }
  Py_DECREF(pair);
  return made;
}

// Function I on texts, and on a column of them.
template <std::size_t I>
PyObject* ScalarEntry(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  return Scalar<I>(args, count, kwnames);
}

// Whether no parameter before the subject may be skipped: then a subject
// given by position is at its own place.
constexpr bool SubjectInPlace(const F::Function& f) {
  for (int k = 0; k < f.subject; ++k)
    if (f.parameters[k].skipped) return false;
  return true;
}

template <std::size_t I>
PyObject* Entry(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* kwnames) {
  constexpr const F::Function& f = F::kAll[I];
  // Most calls give a str or bytes subject by position: no column to look for.
  if constexpr (SubjectInPlace(f))
    if (count > f.subject &&
        (PyUnicode_CheckExact(args[f.subject]) || PyBytes_CheckExact(args[f.subject])))
      return Scalar<I>(args, count, kwnames);
  const Py_ssize_t subject = Subject(I, count, kwnames);
  if (subject < 0 || !IsColumn(args[subject])) return Scalar<I>(args, count, kwnames);
  return Columns(ScalarEntry<I>, F::kAll[I].gives, subject, args, count, kwnames);
}

template <std::size_t... I>
constexpr std::array<Fast, kFunctions> Entries(std::index_sequence<I...>) {
  return {Entry<I>...};
}
constexpr std::array<Fast, kFunctions> kEntries = Entries(std::make_index_sequence<kFunctions>{});

// ---- The module ----

// "piece(s, delim, first=1, last=None)": a skipped parameter last, by keyword.
std::string Signature(const F::Function& f) {
  std::string out = std::string(f.name) + "(", skipped;
  auto shown = [](const F::Parameter& p) {
    std::string s = p.name;
    if (p.left_out == F::Default::One) s += "=1";
    if (p.left_out == F::Default::Previous || p.left_out == F::Default::Empty) s += "=None";
    return s;
  };
  bool first = true;
  for (int k = 0; k < f.count; ++k) {
    const F::Parameter& p = f.parameters[k];
    if (p.skipped) {
      skipped += ", *, " + shown(p);
      continue;
    }
    out += (first ? "" : ", ") + shown(p);
    first = false;
  }
  return out + skipped + ")";
}

std::string g_docs[kFunctions];
PyMethodDef g_methods[kFunctions + 1] = {};

PyModuleDef g_module = {PyModuleDef_HEAD_INIT,
                        "_mumpsex",
                        "M's string functions ($PIECE and its setter, $LENGTH's piece count, "
                        "$EXTRACT, $FIND, $TRANSLATE, $JUSTIFY) over bytes and str.",
                        -1,
                        g_methods,
                        nullptr,
                        nullptr,
                        nullptr,
                        nullptr};

#define MUMPSEX_STRINGIZE(x) #x
#define MUMPSEX_VERSION_TEXT(a, b, c) \
  MUMPSEX_STRINGIZE(a) "." MUMPSEX_STRINGIZE(b) "." MUMPSEX_STRINGIZE(c)

// For mumpsex.pandas and the stubs: each function's name, parameters,
// subject and what it gives.
PyObject* Described() {
  PyObject* all = PyTuple_New(kFunctions);
  if (all == nullptr) return nullptr;
  for (std::size_t i = 0; i < kFunctions; ++i) {
    const F::Function& f = F::kAll[i];
    PyObject* names = PyTuple_New(f.count);
    if (names == nullptr) return Py_DECREF(all), nullptr;
    for (int k = 0; k < f.count; ++k) {
      Py_INCREF(g_names[i][k]);
      PyTuple_SET_ITEM(names, k, g_names[i][k]);
    }
    PyObject* row = Py_BuildValue("(sNisss)", f.name, names, f.subject, GivesName(f.gives),
                                  Signature(f).c_str() + std::strlen(f.name), f.summary);
    if (row == nullptr) return Py_DECREF(all), nullptr;
    PyTuple_SET_ITEM(all, i, row);
  }
  return all;
}

}  // namespace

PyMODINIT_FUNC PyInit__mumpsex() {
  if (!Intern()) return nullptr;
  if ((g_empty_str == nullptr && (g_empty_str = PyUnicode_FromStringAndSize("", 0)) == nullptr) ||
      (g_empty_bytes == nullptr && (g_empty_bytes = PyBytes_FromStringAndSize("", 0)) == nullptr))
    return nullptr;
  for (std::size_t i = 0; i < kFunctions; ++i) {
    const F::Function& f = F::kAll[i];
    g_docs[i] = Signature(f) + "\n--\n\n" + f.summary + "\n\n" + f.doc;
    g_methods[i] = {f.name,
                    reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(kEntries[i])),
                    METH_FASTCALL | METH_KEYWORDS, g_docs[i].c_str()};
  }
  if (PyType_Ready(g_piece_iterator) < 0) return nullptr;
  PyObject* m = PyModule_Create(&g_module);
  if (m == nullptr) return nullptr;
  Py_INCREF(g_piece_iterator);
  if (PyModule_AddObject(m, "PieceIterator", reinterpret_cast<PyObject*>(g_piece_iterator)) < 0 ||
      PyModule_AddIntConstant(m, "MAX_TEXT_LENGTH", static_cast<long>(Mumps::MaxTextLength)) < 0 ||
      PyModule_AddStringConstant(m, "__version__",
                                 MUMPSEX_VERSION_TEXT(MUMPS_VERSION_MAJOR, MUMPS_VERSION_MINOR,
                                                      MUMPS_VERSION_PATCH)) < 0 ||
      PyModule_AddObject(m, "__functions__", Described()) < 0) {
    Py_DECREF(m);
    return nullptr;
  }
  return m;
}
