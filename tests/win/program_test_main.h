// What the tests that drive the built program share: their arguments, and the program started
// over the sample record with its main window found and sized.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/win/program_process.h"

// Given after GoogleTest's own arguments: the program, and the folder of the record it runs on.
extern std::string programPath;
extern std::string sampleFolder;

// The client area the program is given.
constexpr int kClientWidth = 675;
constexpr int kClientHeight = 440;

// The program started over the sample record, its main window shown and resized to the client
// area above (the repaint at that size may still be pending); ended by force after the test
// unless it has exited.
class ProgramTest : public testing::Test {
 protected:
  void SetUp() override;

  ProgramProcess program{programPath, sampleFolder};
  HWND window = nullptr;
};
