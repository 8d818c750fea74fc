#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/tween/Tween.h"

namespace tindrel::ui {

// A timeline of tweens and callbacks, itself a tween (linear by default).
//
// Append puts a tween at the current end of the timeline, Join at the place of
// the last tween put in, Insert at a given time; a nested tween's own delay adds
// to its place. Items are added before the sequence starts, and only tweens that
// have neither started nor been nested elsewhere may go in (else an invalid
// operation error): the sequence drives them from then on.
//
// Nested tweens run their own ease and loops (an endless one plays one pass) on
// the sequence's clock, start when the playhead reaches them and complete (with
// their completion callback) when it passes their end, in timeline order also
// inside one long frame. A restarting sequence plays its items again from their
// start values (an incremental one too: only single tweens increment); a yoyo
// sequence plays them backwards on every second pass, completing none. Within
// one frame at most the pass being left and the pass being entered play; passes
// skipped over entirely by a very long frame are not replayed.
class Sequence final : public Tween {
public:
    Sequence();

    Sequence& Append(std::shared_ptr<Tween> tween);
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float atSeconds, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    size_t ItemCount() const { return _items.size(); }

protected:
    void Render(int loop, double passTime) override;
    void ReleaseTargets() override;
    void Rewind() override;

private:
    struct Item {
        double Start;
        double End;
        std::shared_ptr<Tween> Nested;
    };

    void Place(double at, std::shared_ptr<Tween> tween);
    void Seek(double from, double to);
    void Step(Item& item, double from, double to);
    void RewindItems();
    void RequireOpen() const;

    std::vector<Item> _items;
    std::vector<double> _stops;  // sized as items are placed, so a running sequence allocates nothing
    double _lastPlace = 0.0;
    double _length = 0.0;
    int _pass = -1;
    double _playhead = -1.0;
};

}  // namespace tindrel::ui
