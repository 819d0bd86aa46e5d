#include "Mumpsex.h"
#include "Startup.h"

// Qt's entry point on Windows calls main by this signature (as qMain).
int main(int, char**) {
  const auto application = StartToolkit();
  Application->CreateForm(Form1);
  return Application->Run();
}
