// The owner of a record's nine arrays: allocated together and released together, and left
// unwritten when allocated, since every element a reader can reach is written first and zeroing
// a large record would be one more pass over its memory.
#pragma once

#include <memory>

#include "model/chart_state.h"

struct RecordArrays {
  std::unique_ptr<float[]> time, setpoint, control, output, error;
  std::unique_ptr<ScreenPoint[]> setpointPoints, controlPoints, outputPoints, errorPoints;
};

// All nine arrays of `count` elements each, or nullptr when the memory does not have them all.
std::shared_ptr<RecordArrays> AllocateRecordArrays(int count);

// Hands the arrays (not null) to `chart`: it owns them from now on, and its nine array fields
// point into them.
void AttachRecordArrays(ChartState& chart, std::shared_ptr<RecordArrays> arrays);
