#pragma once

#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "foundation/conditions/ISequence.h"
#include "platform/core/Throw.h"

namespace tindrel {

// Runs its steps over one value in the order they were added. A failing step
// stops the run and its error reaches the caller. Steps cannot be added while
// the sequence runs (also from inside one of its own steps): the add fails
// with the collection-modified error and the list stays as it was, so a run
// never walks a list that changed under it.
template <class T>
class Sequence : public ISequence<T> {
public:
    using Step = std::shared_ptr<ISequence<T>>;

    Sequence& Add(Step step) {
        CheckNotRunning();
        if (!step) core::ThrowArgumentNullException("step");
        sequences.push_back(std::move(step));
        return *this;
    }

    template <std::ranges::input_range R>
    Sequence& AddRange(const R& steps) {
        CheckNotRunning();
        std::vector<Step> added;
        for (const auto& step : steps) {
            if (!step) core::ThrowArgumentNullException("steps");
            added.push_back(step);
        }
        sequences.insert(sequences.end(), added.begin(), added.end());
        return *this;
    }

    void Invoke(const T& value) override {
        RunScope scope(_running);
        for (const Step& step : sequences) step->Invoke(value);
    }

private:
    struct RunScope {
        int& running;
        explicit RunScope(int& counter) : running(counter) { ++running; }
        ~RunScope() { --running; }
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;
    };

    void CheckNotRunning() const {
        if (_running > 0) core::ThrowCollectionModifiedException();
    }

    std::vector<Step> sequences;
    // Open runs, counting a step that runs the same sequence again.
    int _running = 0;
};

}  // namespace tindrel
