// The entry point of the tests that drive the built program, GoogleTest's with two arguments of
// their own, and the start of the program that each of them drives.
#include "tests/win/program_test_main.h"

#include <gtest/gtest.h>

#include <cstdio>

std::string programPath;
std::string sampleFolder;

void ProgramTest::SetUp() {
  ASSERT_TRUE(program.Started()) << programPath;
  window = program.WaitForMainWindow();
  ASSERT_NE(window, nullptr) << "the program showed no main window";
  SetClientSize(window, kClientWidth, kClientHeight);
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PROGRAM SAMPLE_FOLDER\n", argv[0]);
    return 2;
  }
  programPath = argv[1];
  sampleFolder = argv[2];
  return RUN_ALL_TESTS();
}
