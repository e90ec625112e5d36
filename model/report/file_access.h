// A data file that could not be read, as the report tells it: missing, standing under a near
// name, a folder, too large or held by another program.
#pragma once

#include "model/load/data_file.h"
#include "model/report/finding.h"

// The finding for file `file` (in kRecordFiles), whose access is not FileAccess::Read.
Finding FileAccessFinding(int file, const DataFileText& text);
