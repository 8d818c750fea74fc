#pragma once

#include <vector>

namespace tindrel {

// The tap allow-list of the main UI canvas: while it holds ids, taps reach
// only the objects with those instance ids.
class IUiFilter {
public:
    virtual ~IUiFilter() = default;
    // Adds to the list; calls accumulate until DropFilter.
    virtual void SetFilter(const std::vector<int>& ids) = 0;
    virtual void DropFilter() = 0;
};

}  // namespace tindrel
