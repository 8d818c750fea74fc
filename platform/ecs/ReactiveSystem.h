#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Throw.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/IReactiveSystem.h"

namespace tindrel::ecs {

class Systems;

namespace detail {
// Lets a systems list make a reactive system's collector when the system joins it.
class ReactiveSystemBase : public IReactiveSystem {
protected:
    friend class tindrel::ecs::Systems;
    virtual void Attach() = 0;
};
}  // namespace detail

// Runs Execute(list) with the entities its collector gathered since the last run
// that pass Filter at run time, in collection order, and only when there is one.
//
// Built with a context, the collector comes from GetTrigger. A C++ base cannot call
// an override while it is being built, so that collector is made the first time the
// system is used: when it joins a systems list, or at its first Activate,
// Deactivate, Clear or Execute. Entities changed before then are not collected.
template <class TEntity>
class ReactiveSystem : public detail::ReactiveSystemBase {
public:
    ~ReactiveSystem() override = default;
    ReactiveSystem(const ReactiveSystem&) = delete;
    ReactiveSystem& operator=(const ReactiveSystem&) = delete;

    void Activate() override { EnsureCollector().Activate(); }
    void Deactivate() override { EnsureCollector().Deactivate(); }
    void Clear() override { EnsureCollector().ClearCollectedEntities(); }

    void Execute() override { RunCollected(); }

    std::string ToString() const { return std::string("ReactiveSystem(") + typeid(*this).name() + ")"; }

protected:
    // The reactive step itself; a variant that runs it at another point of the frame
    // (the fixed tick) calls it from there and leaves Execute empty.
    void RunCollected() {
        Collector<TEntity>& collector = EnsureCollector();
        if (collector.count() == 0) return;
        // By index: a filter that changes entities may make the collector grow meanwhile.
        const auto& collected = collector.collectedEntities();
        for (size_t i = 0; i < collected.size(); ++i) {
            TEntity* entity = collected[i];
            if (Filter(*entity)) {
                entity->RetainUnchecked();
                _buffer.push_back(entity);
            }
        }
        collector.ClearCollectedEntities();
        if (_buffer.empty()) return;
        // Released even when Execute throws, so the entities can be reused and the next run starts clean.
        struct ReleaseBuffer {
            ReactiveSystem* self;
            ~ReleaseBuffer() {
                // Swapped, not copied, so both lists keep their capacity across runs.
                self->_releasing.swap(self->_buffer);
                for (TEntity* entity : self->_releasing) entity->ReleaseUnchecked();
                self->_releasing.clear();
            }
        } release{this};
        Execute(_buffer);
    }

    explicit ReactiveSystem(Context<TEntity>& context) : _context(&context) {}
    explicit ReactiveSystem(std::unique_ptr<Collector<TEntity>> collector) : _collector(std::move(collector)) {
        if (!_collector) core::ThrowArgumentNullException("collector");
    }

    virtual std::unique_ptr<Collector<TEntity>> GetTrigger(Context<TEntity>& context) = 0;
    virtual bool Filter(TEntity& entity) = 0;
    virtual void Execute(const std::vector<TEntity*>& entities) = 0;

    void Attach() override { EnsureCollector(); }

private:
    Collector<TEntity>& EnsureCollector() {
        if (!_collector) {
            _collector = GetTrigger(*_context);
            if (!_collector) core::ThrowInvalidOperationException("[ReactiveSystem] GetTrigger returned no collector!");
        }
        return *_collector;
    }

    Context<TEntity>* _context = nullptr;
    std::unique_ptr<Collector<TEntity>> _collector;
    std::vector<TEntity*> _buffer;
    std::vector<TEntity*> _releasing;
};

}  // namespace tindrel::ecs
