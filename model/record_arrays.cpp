/*
 * Allocates the nine arrays of a record under one shared owner and hands them to a ChartState.
 * AllocateRecordArrays yields either an owner whose nine arrays were all allocated or nullptr, so
 * callers test one pointer. AttachRecordArrays then sets the chart's raw array fields from that
 * owner before the chart takes it over, so those fields stay valid for as long as the chart holds
 * `recordArrays`.
 */
#include "model/record_arrays.h"

#include <cstddef>
#include <new>
#include <utility>

namespace {

// Default-initialised elements: `new T[n]` leaves floats and ScreenPoints unwritten, where
// std::make_unique<T[]> would zero them.
template <typename T>
std::unique_ptr<T[]> NewArray(int count) {
  // The nothrow form yields a null pointer instead of throwing when memory runs out, which the
  // `complete` test in AllocateRecordArrays then catches.
  return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<std::size_t>(count)]);
}

}  // namespace

std::shared_ptr<RecordArrays> AllocateRecordArrays(int count) {
  std::shared_ptr<RecordArrays> arrays;
  try {
    arrays = std::make_shared<RecordArrays>();
  } catch (const std::bad_alloc&) {
    return nullptr;  // not even the owner's few bytes
  }
  arrays->time = NewArray<float>(count);
  arrays->setpoint = NewArray<float>(count);
  arrays->control = NewArray<float>(count);
  arrays->output = NewArray<float>(count);
  arrays->error = NewArray<float>(count);
  arrays->setpointPoints = NewArray<ScreenPoint>(count);
  arrays->controlPoints = NewArray<ScreenPoint>(count);
  arrays->outputPoints = NewArray<ScreenPoint>(count);
  arrays->errorPoints = NewArray<ScreenPoint>(count);
  // When any array is null, returning nullptr drops the only reference to `arrays`, so the arrays
  // that were allocated are released with it.
  const bool complete = arrays->time && arrays->setpoint && arrays->control && arrays->output &&
                        arrays->error && arrays->setpointPoints && arrays->controlPoints &&
                        arrays->outputPoints && arrays->errorPoints;
  return complete ? arrays : nullptr;
}

void AttachRecordArrays(ChartState& chart, std::shared_ptr<RecordArrays> arrays) {
  // Every raw pointer is taken before the move below, because `arrays` is empty once it has been
  // moved from.
  chart.timeValues = arrays->time.get();
  chart.setpointValues = arrays->setpoint.get();
  chart.controlValues = arrays->control.get();
  chart.outputValues = arrays->output.get();
  chart.errorValues = arrays->error.get();
  chart.setpointPoints = arrays->setpointPoints.get();
  chart.controlPoints = arrays->controlPoints.get();
  chart.outputPoints = arrays->outputPoints.get();
  chart.errorPoints = arrays->errorPoints.get();
  chart.recordArrays = std::move(arrays);
}
