#include "MainIcon.h"
#include "Mumpsex.h"
#include "TApplication.h"

int main() {
  // The program reads no command line: the toolkit is given only its name.
  static int argc = 1;
  static char name[] = "mumpsex";
  static char* argv[] = {name, nullptr};
  TApplication application(argc, argv);
  Application->Initialize();
  Application->setWindowIcon(MainIcon());
  Application->CreateForm(Form1);
  return Application->Run();
}
