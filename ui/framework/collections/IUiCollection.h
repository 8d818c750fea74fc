#pragma once

namespace tindrel {

// Marks a list of item views.
class IUiCollection {
public:
    virtual ~IUiCollection() = default;
};

}  // namespace tindrel
