#include "platform/di/SignalBus.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/di/TypeName.h"

namespace tindrel::di {

namespace {

struct Entry {
    std::function<void(const void*)> Handler;
    bool Active = true;
};

}  // namespace

// The subscribers of one declared signal. Entries are only marked inactive while
// any fire of the stream runs, and dropped once none does, so a running handler
// is never destroyed under itself and indices stay valid for every open fire.
struct SignalBus::Stream {
    std::vector<std::shared_ptr<Entry>> Entries;
    int Firing = 0;
    bool HasInactive = false;

    void Remove(Entry& entry) {
        if (!entry.Active) return;
        entry.Active = false;
        HasInactive = true;
        if (Firing == 0) Compact();
    }

    void RemoveAll() {
        for (auto& entry : Entries) entry->Active = false;
        HasInactive = !Entries.empty();
        if (Firing == 0) Compact();
    }

    void Compact() {
        std::erase_if(Entries, [](const std::shared_ptr<Entry>& entry) { return !entry->Active; });
        HasInactive = false;
    }
};

struct SignalBus::State {
    std::shared_ptr<State> Parent;
    std::unordered_map<std::type_index, std::shared_ptr<Stream>> Streams;
    // Subscriptions made here on ancestors' streams, ended when this bus is disposed.
    std::unordered_map<uint64_t, std::pair<std::weak_ptr<Stream>, std::weak_ptr<Entry>>> Foreign;
    uint64_t NextForeignId = 0;
    bool Disposed = false;

    // The stream of a signal and whether it is this bus's own.
    std::pair<std::shared_ptr<Stream>, bool> Find(std::type_index type) const {
        for (const State* state = this; state != nullptr; state = state->Parent.get()) {
            auto found = state->Streams.find(type);
            if (found != state->Streams.end()) return {found->second, state == this};
        }
        return {nullptr, false};
    }
};

SignalBus::SignalBus(SignalBus* parent) : _state(std::make_shared<State>()) {
    if (parent != nullptr) _state->Parent = parent->_state;
}

SignalBus::~SignalBus() { Dispose(); }

void SignalBus::DeclareRaw(std::type_index type) {
    if (_state->Disposed) throw core::InvalidOperationException("[SignalBus] The signal bus is disposed");
    if (_state->Streams.contains(type)) {
        throw core::InvalidOperationException("[SignalBus] Signal " + TypeName(type) + " is already declared");
    }
    _state->Streams.emplace(type, std::make_shared<Stream>());
}

bool SignalBus::IsDeclaredRaw(std::type_index type) const { return _state->Find(type).first != nullptr; }

void SignalBus::FireRaw(std::type_index type, const void* signal) {
    if (_state->Disposed) {
        throw core::InvalidOperationException("[SignalBus] Cannot fire " + TypeName(type) + ": the signal bus is disposed");
    }
    // Held for the whole delivery: a handler may tear down the bus that owns it.
    std::shared_ptr<Stream> stream = _state->Find(type).first;
    if (!stream) {
        throw core::InvalidOperationException("[SignalBus] Cannot fire " + TypeName(type) +
                                              ": the signal is not declared");
    }
    struct FiringScope {
        Stream& stream;
        explicit FiringScope(Stream& s) : stream(s) { ++stream.Firing; }
        ~FiringScope() {
            if (--stream.Firing == 0 && stream.HasInactive) stream.Compact();
        }
    } scope(*stream);

    const size_t count = stream->Entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *stream->Entries[i];
        if (entry.Active) entry.Handler(signal);
    }
}

rx::Disposable SignalBus::SubscribeRaw(std::type_index type, std::function<void(const void*)> handler) {
    if (_state->Disposed) {
        throw core::InvalidOperationException("[SignalBus] Cannot subscribe to " + TypeName(type) +
                                              ": the signal bus is disposed");
    }
    auto [stream, own] = _state->Find(type);
    if (!stream) {
        throw core::InvalidOperationException("[SignalBus] Cannot subscribe to " + TypeName(type) +
                                              ": the signal is not declared");
    }
    auto entry = std::make_shared<Entry>();
    entry->Handler = std::move(handler);
    stream->Entries.push_back(entry);

    std::weak_ptr<State> subscriber;
    uint64_t foreignId = 0;
    if (!own) {
        foreignId = ++_state->NextForeignId;
        _state->Foreign.emplace(foreignId, std::make_pair(std::weak_ptr<Stream>(stream), std::weak_ptr<Entry>(entry)));
        subscriber = _state;
    }
    return rx::Disposable([weakStream = std::weak_ptr<Stream>(stream), weakEntry = std::weak_ptr<Entry>(entry),
                           subscriber = std::move(subscriber), foreignId] {
        if (auto state = subscriber.lock()) state->Foreign.erase(foreignId);
        auto entry = weakEntry.lock();
        auto stream = weakStream.lock();
        if (entry && stream) stream->Remove(*entry);
    });
}

void SignalBus::Dispose() {
    if (_state->Disposed) return;
    _state->Disposed = true;
    auto foreign = std::move(_state->Foreign);
    _state->Foreign.clear();
    for (auto& [key, record] : foreign) {
        auto stream = record.first.lock();
        auto entry = record.second.lock();
        if (stream && entry) stream->Remove(*entry);
    }
    auto streams = std::move(_state->Streams);
    _state->Streams.clear();
    for (auto& [type, stream] : streams) stream->RemoveAll();
}

bool SignalBus::IsDisposed() const { return _state->Disposed; }

}  // namespace tindrel::di
