/*
 * Checks that LoadReportText gives each finding its own paragraph, then ends with a sample-count
 * line and a closing line kept together. An empty report gives empty text, and zero samples
 * changes the count line.
 */
#include "model/report/report.h"

#include <gtest/gtest.h>

namespace {

// A missing-file finding for the given file index, other fields left at their defaults.
Finding Missing(int file) {
  Finding finding;
  finding.kind = FindingKind::FileMissing;
  finding.file = file;
  return finding;
}

TEST(LoadReport, SetsEachProblemApartAndKeepsTheClosingLinesTogether) {
  const struct {
    LoadReport report;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{{Missing(1)}, 2},
       "Brak pliku \"w_zad.txt\" w bieżącym folderze.\n\nLiczba próbek na wykresie: 2.\n"
       "Popraw pliki danych i uruchom program ponownie."},
      {{{Missing(0), Missing(3)}, 0},
       "Brak pliku \"czas.txt\" w bieżącym folderze.\n\nBrak pliku \"wyj_obj.txt\" w bieżącym "
       "folderze.\n\nNie odczytano żadnej próbki: wykres jest pusty.\nPopraw pliki danych i "
       "uruchom program ponownie."},
  };
  // The expected texts name file 0 "czas.txt", file 1 "w_zad.txt" and file 3 "wyj_obj.txt".
  for (const auto& c : cases) {
    EXPECT_EQ(LoadReportText(c.report), c.text);
  }
}

}  // namespace
