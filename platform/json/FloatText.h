#pragma once

namespace tindrel::json {

// The double whose shortest text is the shortest text of a float, so that
// 0.1f is written as 0.1 rather than 0.10000000149011612. Reading the written
// number back as a float gives the same float; NaN and infinities pass through.
double ShortestDouble(float value);

}  // namespace tindrel::json
