#include "platform/di/SignalBus.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <unordered_map>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/TypeName.h"

namespace tindrel::di {

namespace {

struct Entry {
    std::function<void(const void*)> Handler;
    bool Active = true;
};

}  // namespace

// The subscribers of one declared signal, in subscription order. Ending a
// subscription marks its entry inactive and lets go of its handler, in constant
// time; the inactive entries are dropped together once they are as many as the
// live ones (and no fire runs), so ending n subscriptions costs O(n). While any
// fire of the stream runs, handlers are only marked: a running handler is never
// destroyed under itself, and indices stay valid for every open fire.
struct SignalBus::Stream {
    std::vector<std::shared_ptr<Entry>> Entries;
    int Firing = 0;
    size_t Inactive = 0;
    std::vector<std::shared_ptr<Entry>> Ended;  // during a fire: handlers to let go after it

    void Remove(const std::shared_ptr<Entry>& entry) {
        if (!entry->Active) return;
        entry->Active = false;
        ++Inactive;
        if (Firing > 0) {
            Ended.push_back(entry);
            return;
        }
        // Destroyed only after the bookkeeping: its captures may end other subscriptions.
        std::function<void(const void*)> handler = std::move(entry->Handler);
        entry->Handler = nullptr;
        Tidy();
    }

    void RemoveAll() {
        std::vector<std::function<void(const void*)>> handlers;
        for (const auto& entry : Entries) {
            if (!entry->Active) continue;
            entry->Active = false;
            ++Inactive;
            if (Firing > 0) {
                Ended.push_back(entry);
            } else {
                handlers.push_back(std::move(entry->Handler));
                entry->Handler = nullptr;
            }
        }
        Tidy();
    }

    // After the last open fire: the ended handlers go, then maybe the entries.
    void FireEnded() {
        while (!Ended.empty()) {
            std::shared_ptr<Entry> entry = std::move(Ended.back());
            Ended.pop_back();
            std::function<void(const void*)> handler = std::move(entry->Handler);
            entry->Handler = nullptr;
        }
        Tidy();
    }

    void Tidy() {
        if (Firing > 0 || Inactive < 16 || Inactive * 2 < Entries.size()) return;
        std::erase_if(Entries, [](const std::shared_ptr<Entry>& entry) { return !entry->Active; });
        Inactive = 0;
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

void SignalBus::FireRaw(std::type_index type, const void* signal, bool guarded) {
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
            if (--stream.Firing == 0 && (!stream.Ended.empty() || stream.Inactive != 0)) stream.FireEnded();
        }
    } scope(*stream);

    const size_t count = stream->Entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *stream->Entries[i];
        if (!entry.Active) continue;
        if (!guarded) {
            entry.Handler(signal);
            continue;
        }
        try {
            entry.Handler(signal);
        } catch (const std::exception& error) {
            core::Log::Error("SignalBus", "A handler of " + TypeName(type) + " failed: " + error.what() +
                                              "; the other handlers still hear the signal");
        } catch (...) {
            core::Log::Error("SignalBus",
                             "A handler of " + TypeName(type) + " failed; the other handlers still hear the signal");
        }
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
        if (entry && stream) stream->Remove(entry);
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
        if (stream && entry) stream->Remove(entry);
    }
    auto streams = std::move(_state->Streams);
    _state->Streams.clear();
    for (auto& [type, stream] : streams) stream->RemoveAll();
}

bool SignalBus::IsDisposed() const { return _state->Disposed; }

size_t SignalBus::SubscriptionCount() const {
    size_t count = 0;
    for (const auto& [type, stream] : _state->Streams) {
        for (const auto& entry : stream->Entries) count += entry->Active ? 1 : 0;
    }
    return count;
}

}  // namespace tindrel::di
