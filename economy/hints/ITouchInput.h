#pragma once

namespace tindrel {

// The screen's touches in the current frame.
class ITouchInput {
public:
    virtual ~ITouchInput() = default;
    virtual int TouchCount() const = 0;
};

}  // namespace tindrel
