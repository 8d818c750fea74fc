#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tindrel::rx {

// Move-only handle that runs its release action once: on Dispose() or when it dies.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    Disposable(Disposable&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            _dispose = std::exchange(other._dispose, nullptr);
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    void Dispose() {
        if (auto dispose = std::exchange(_dispose, nullptr)) dispose();
    }
    // Lets go of the action without running it.
    void Release() { _dispose = nullptr; }
    bool IsActive() const { return static_cast<bool>(_dispose); }

private:
    std::function<void()> _dispose;
};

// Holds many disposables and releases them together. Once disposed, anything
// added is released at once, so late subscriptions never outlive their owner.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&&) noexcept = default;
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            _items = std::move(other._items);
            _disposed = other._disposed;
        }
        return *this;
    }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable item) {
        if (_disposed) {
            item.Dispose();
            return;
        }
        _items.push_back(std::move(item));
    }
    CompositeDisposable& operator+=(Disposable item) {
        Add(std::move(item));
        return *this;
    }

    // Releases everything held; the composite stays usable.
    void Clear() {
        auto items = std::move(_items);
        _items.clear();
        for (auto& item : items) item.Dispose();
    }
    // Releases everything held and refuses (releases at once) what comes later.
    void Dispose() {
        _disposed = true;
        Clear();
    }

    size_t Count() const { return _items.size(); }
    bool IsDisposed() const { return _disposed; }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

}  // namespace tindrel::rx
