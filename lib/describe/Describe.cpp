// The description of the functions (<mumpsex/Functions.h>) as data, for
// the front ends' generators that are not written in C++: the PostgreSQL
// extension's scripts and entry points, the Python module's stubs.
//
//   mumpsex_describe json FILE      the table, as JSON
//   mumpsex_describe entries FILE   a line MUMPS_ENTRY(name, place) a function
#include <cstdio>
#include <cstring>
#include <string>

#include "mumpsex/Functions.h"

namespace {

namespace F = Mumps::functions;

std::string Quoted(const char* text) {
  std::string out = "\"";
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '"' || *p == '\\')
      out += std::string("\\") + *p;
    else if (*p == '\n')
      out += "\\n";
    else
      out += *p;
  }
  return out + "\"";
}

const char* RoleName(F::Role r) {
  switch (r) {
    case F::Role::Subject:
      return "subject";
    case F::Role::Delimiter:
      return "delimiter";
    case F::Role::Value:
      return "value";
    case F::Role::Number:
      return "number";
    case F::Role::Width:
      return "width";
  }
  return "";
}

const char* DefaultName(F::Default d) {
  switch (d) {
    case F::Default::None:
      return "none";
    case F::Default::One:
      return "one";
    case F::Default::Previous:
      return "previous";
    case F::Default::Empty:
      return "empty";
  }
  return "";
}

const char* GivesName(F::Gives g) {
  switch (g) {
    case F::Gives::Text:
      return "text";
    case F::Gives::View:
      return "view";
    case F::Gives::Number:
      return "number";
    case F::Gives::Rows:
      return "rows";
  }
  return "";
}

std::string Json() {
  std::string out = "{\"functions\": [\n";
  bool first = true;
  for (const F::Function& f : F::kAll) {
    out += first ? "  " : ",\n  ";
    first = false;
    out += "{\"name\": " + Quoted(f.name) + ", \"summary\": " + Quoted(f.summary) +
           ", \"doc\": " + Quoted(f.doc) + ",\n   \"parameters\": [";
    for (int k = 0; k < f.count; ++k) {
      const F::Parameter& p = f.parameters[k];
      out += std::string(k ? ", " : "") + "{\"name\": " + Quoted(p.name) + ", \"role\": \"" +
             RoleName(p.role) + "\", \"default\": \"" + DefaultName(p.left_out) +
             "\", \"what\": " + Quoted(p.what) +
             ", \"skipped\": " + (p.skipped ? "true" : "false") + "}";
    }
    out += "],\n   \"required\": " + std::to_string(f.required) +
           ", \"subject\": " + std::to_string(f.subject) + ", \"gives\": \"" + GivesName(f.gives) +
           "\", \"limited\": " + (f.limited ? "true" : "false") + "}";
  }
  out += "\n]}\n";
  return out;
}

std::string Entries() {
  std::string out;
  int place = 0;
  for (const F::Function& f : F::kAll)
    out += "MUMPS_ENTRY(" + std::string(f.name) + ", " + std::to_string(place++) + ")\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && (std::strcmp(argv[1], "json") == 0 || std::strcmp(argv[1], "entries") == 0)) {
    const std::string text = std::strcmp(argv[1], "json") == 0 ? Json() : Entries();
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr || std::fputs(text.c_str(), out) < 0 || std::fclose(out) != 0) {
      std::perror(argv[2]);
      return 1;
    }
    return 0;
  }
  std::fputs("usage: mumpsex_describe json FILE | entries FILE\n", stderr);
  return 2;
}
