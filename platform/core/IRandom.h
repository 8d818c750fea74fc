#pragma once

namespace tindrel::core {

// Uniform random numbers with the engine's ends: floats include both ends,
// integers exclude the maximum.
class IRandom {
public:
    virtual ~IRandom() = default;

    // In [0, 1], 0 and 1 included.
    virtual float Value() = 0;
    // In [min, max); `min` itself when max <= min.
    virtual int Range(int min, int max) = 0;
    // Between min and max, both included (either order).
    virtual float Range(float min, float max) = 0;
};

}  // namespace tindrel::core
