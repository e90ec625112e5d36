// The value-axis fits: a decade step for the wanted window, the window rounded outwards to
// multiples of it, and the horizontal grid.
#pragma once

#include "model/chart_state.h"

// Window ends beyond this, either way, are pulled in to it, so that rounding outwards by a step
// and the width of the rounded window stay finite: values beyond it cannot be placed on the
// chart, and their curves run along the frame's edge there. A single, as the ends are stored:
// ends that differ only before rounding would leave a window of width 0.
inline constexpr double kLargestAxisEnd = static_cast<double>(1e37f);

// From the width in workRange, finds the decade step in workStep. Needs a finite non-zero width.
void FindDecadeStep(ChartState& chart);

// The full fit: rounds valueTop .. valueBottom outwards, trims half steps where the data leave
// room, sets the grid from the sticky flags and saves the result as the full view.
void FitValueAxis(ChartState& chart);

// The fit of a zoomed window: rounds outwards and uses the decade step as the grid step.
void FitZoomedValueAxis(ChartState& chart);
