#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace tindrel {

// The calls an SDK stand-in received, one line each, newest last. Only the
// latest Capacity lines are kept, so a long run does not grow without end.
class StandInCallLog {
public:
    static constexpr size_t Capacity = 256;

    void Add(std::string line) {
        if (_lines.size() == Capacity) _lines.pop_front();
        _lines.push_back(std::move(line));
    }
    std::vector<std::string> Lines() const { return {_lines.begin(), _lines.end()}; }

private:
    std::deque<std::string> _lines;
};

}  // namespace tindrel
