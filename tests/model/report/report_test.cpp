#include "model/report/report.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadReport, SetsEachProblemApartAndKeepsTheClosingLinesTogether) {
  const struct {
    LoadReport report;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{{"A."}, "Shown: 2.", "Fix."}, "A.\n\nShown: 2.\nFix."},
      {{{"A.", "B."}, "Shown: 0.", "Fix."}, "A.\n\nB.\n\nShown: 0.\nFix."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadReportText(c.report), c.text);
  }
}

}  // namespace
