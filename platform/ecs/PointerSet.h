#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tindrel::ecs {

// Membership of pointers in constant time, for a holder that adds many and
// then forgets all at once each frame: open addressing with linear probing,
// and a clear that only moves an epoch on, so a steady holder neither
// allocates nor walks its table.
class PointerSet {
public:
    // False when the pointer is already in.
    bool Insert(const void* pointer) {
        if ((_size + 1) * 2 > _slots.size()) Grow();
        const size_t mask = _slots.size() - 1;
        for (size_t i = Hash(pointer) & mask;; i = (i + 1) & mask) {
            Slot& slot = _slots[i];
            if (slot.Epoch != _epoch) {
                slot = Slot{pointer, _epoch};
                ++_size;
                return true;
            }
            if (slot.Pointer == pointer) return false;
        }
    }

    void Clear() {
        _size = 0;
        if (++_epoch == 0) {
            // After four billion clears every slot is marked empty once.
            for (Slot& slot : _slots) slot.Epoch = 0;
            _epoch = 1;
        }
    }

    size_t size() const { return _size; }

private:
    struct Slot {
        const void* Pointer = nullptr;
        uint32_t Epoch = 0;  // in the set when equal to the set's epoch
    };

    static size_t Hash(const void* pointer) {
        auto value = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer));
        value ^= value >> 33;
        value *= 0xff51afd7ed558ccdULL;
        value ^= value >> 33;
        return static_cast<size_t>(value);
    }

    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        const uint32_t epoch = _epoch;
        _epoch = 1;
        _size = 0;
        for (const Slot& slot : old) {
            if (slot.Epoch == epoch) Insert(slot.Pointer);
        }
    }

    std::vector<Slot> _slots;
    uint32_t _epoch = 1;
    size_t _size = 0;
};

}  // namespace tindrel::ecs
