// The report's words: each finding of a record's data files as one line of the warning box, in
// Polish and UTF-8, every line short enough to read; and the box's closing lines.
#pragma once

#include <cstdint>
#include <string>

#include "model/report/finding.h"

std::string FindingText(const Finding& finding);

// How many samples the chart shows, or that it shows none; then what to do.
std::string SamplesShownText(int samples);
std::string NoSampleText();
std::string WhatToDoText();

// The Polish forms of a word after a count: "1 liczba", "2 liczby" (also 22-24, not 12-14),
// "5 liczb".
enum class PluralForm { One, Few, Many };
PluralForm PolishPlural(std::int64_t count);
