// Where the sample that a safe advice names stands in each of the four files: the line to put a
// number on, or to delete from all of them. Read once for each file, after all findings are in.
#pragma once

#include "model/load/data_file.h"
#include "model/report/finding.h"

// Sets the lines of each finding with the safe advice in the files other than its own, reading
// each file that any of them needs once into `buffer`.
void PlaceAdvisedSamples(Findings& findings, FileBuffer& buffer);
