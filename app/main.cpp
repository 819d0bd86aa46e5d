/*
 * Starts the toolkit, creates the form and runs the event loop.
 */
#include "Mumpsex.h"
#include "Startup.h"

int main() {
  const auto application = StartToolkit();
  Application->CreateForm(Form1);
  return Application->Run();
}
