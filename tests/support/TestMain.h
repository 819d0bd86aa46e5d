// A Qt Test main that runs the test object under the toolkit's application object.
#ifndef TOOLKIT_TESTS_TESTMAIN_H
#define TOOLKIT_TESTS_TESTMAIN_H

#include <QTest>

#include "TApplication.h"

#define TOOLKIT_TEST_MAIN(TestObject)       \
  int main(int argc, char** argv) {         \
    TApplication application(argc, argv);   \
    application.Initialize();               \
    TestObject test;                        \
    return QTest::qExec(&test, argc, argv); \
  }

#endif  // TOOLKIT_TESTS_TESTMAIN_H
