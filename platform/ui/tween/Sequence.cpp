#include "platform/ui/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Throw.h"

namespace tindrel::ui {
namespace {

// A callback on the timeline: a tween of no length whose completion is the call.
class CallbackItem final : public Tween {
public:
    explicit CallbackItem(std::function<void()> callback) : Tween(0.0f, Ease::Linear) {
        OnComplete(std::move(callback));
    }

protected:
    void Render(int, double) override {}
};

}  // namespace

Sequence::Sequence() : Tween(0.0f, Ease::Linear) {}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Place(_length, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Place(_lastPlace, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, std::shared_ptr<Tween> tween) {
    Place(std::isfinite(atSeconds) && atSeconds > 0.0f ? atSeconds : 0.0, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    RequireOpen();
    if (std::isfinite(seconds) && seconds > 0.0f) {
        _length += seconds;
        _duration = static_cast<float>(_length);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Place(_length, std::make_shared<CallbackItem>(std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    return Insert(atSeconds, std::make_shared<CallbackItem>(std::move(callback)));
}

void Sequence::RequireOpen() const {
    if (IsStarted() || !IsActive())
        core::ThrowInvalidOperationException("[Sequence] Items can only be added before the sequence starts");
}

void Sequence::Place(double at, std::shared_ptr<Tween> tween) {
    RequireOpen();
    if (!tween) core::ThrowArgumentNullException("tween");
    if (tween.get() == this || tween->IsStarted() || tween->IsNested() || !tween->IsActive())
        core::ThrowInvalidOperationException(
            "[Sequence] Only a tween that has not started and is in no other sequence can be nested");
    tween->_nested = true;
    const double end = at + tween->Delay() + tween->Span();
    const auto position = std::upper_bound(_items.begin(), _items.end(), at,
                                           [](double start, const Item& item) { return start < item.Start; });
    _items.insert(position, Item{at, end, std::move(tween)});
    // Room for every stop now, while the sequence is built, so its frames allocate nothing.
    if (_stops.capacity() < _items.size() + 1) _stops.reserve(2 * _items.size() + 1);
    _lastPlace = at;
    _length = std::max(_length, end);
    _duration = static_cast<float>(_length);
}

void Sequence::Render(int loop, double passTime) {
    double place = 0.0;
    if (_length > 0.0) {
        // Linear timelines stay in double precision, so items land on their exact places.
        const double progress = PassProgress(loop, passTime);
        const double eased = GetEase() == Ease::Linear ? progress : Evaluate(GetEase(), static_cast<float>(progress));
        place = std::clamp(eased * _length, 0.0, _length);
    }
    if (loop != _pass) {
        if (_pass >= 0) {
            // The pass being left plays to its end first.
            const bool backwards = GetLoopType() == LoopType::Yoyo && _pass % 2 == 1;
            const double passEnd = backwards ? 0.0 : _length;
            Seek(_playhead, passEnd);
            _playhead = passEnd;
            if (_killed) return;
            if (GetLoopType() != LoopType::Yoyo) {
                RewindItems();
                _playhead = -1.0;
            }
        }
        _pass = loop;
    }
    Seek(_playhead, place);
    _playhead = place;
}

void Sequence::Seek(double from, double to) {
    if (to < from) {
        // Backwards nothing completes: one walk, latest items first.
        for (size_t i = _items.size(); i-- > 0 && !_killed;) Step(_items[i], from, to);
        return;
    }
    // Forwards the playhead stops at every item end it passes, so completions and
    // callbacks run in timeline order even when one frame passes several.
    _stops.clear();
    for (const auto& item : _items)
        if (item.End > from && item.End < to && item.Nested->IsActive()) _stops.push_back(item.End);
    std::sort(_stops.begin(), _stops.end());
    _stops.push_back(to);
    double at = from;
    for (const double stop : _stops) {
        if (stop <= at && stop != to) continue;
        // A callback may kill the sequence: the walk ends there.
        for (size_t i = 0; i < _items.size() && !_killed; ++i) Step(_items[i], at, stop);
        if (_killed) return;
        at = stop;
    }
}

void Sequence::Step(Item& item, double from, double to) {
    Tween& nested = *item.Nested;
    if (!nested.IsActive()) return;
    const double a = from - item.Start;
    const double b = to - item.Start;
    const double end = item.End - item.Start;
    if (a < 0.0 && b < 0.0 && nested._position < 0.0) return;    // not reached
    if (a >= end && b >= end && nested._position >= end) return;  // done, and staying done
    nested.MoveTo(b);
}

void Sequence::RewindItems() {
    for (size_t i = _items.size(); i-- > 0;)
        if (_items[i].Nested->IsActive()) _items[i].Nested->Rewind();
}

void Sequence::Rewind() {
    RewindItems();
    _pass = -1;
    _playhead = -1.0;
    _position = -1.0;
    _complete = false;
}

void Sequence::ReleaseTargets() {
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items) item.Nested->Stop();
}

}  // namespace tindrel::ui
