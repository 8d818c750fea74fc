#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ecs/bootstrap/IFixedSystem.h"
#include "platform/core/Exceptions.h"
#include "platform/di/TypeName.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// A reactive system that does its work in the bootstrap's fixed tick instead of the
// execute step. Nothing installs one. Built with a context, its collector comes from
// GetTrigger when it joins a systems list (or at its first use), as with the
// framework's reactive system.
template <class TEntity>
class FixedReactiveSystem : public ecs::detail::ReactiveSystemBase, public IFixedSystem {
public:
    ~FixedReactiveSystem() override = default;

    void Activate() override { EnsureCollector().Activate(); }
    void Deactivate() override { EnsureCollector().Deactivate(); }
    void Clear() override { EnsureCollector().ClearCollectedEntities(); }

    // The execute step does nothing: the work runs in Fixed.
    void Execute() override {}

    void Fixed() override {
        ecs::Collector<TEntity>& collector = EnsureCollector();
        if (collector.count() == 0) return;
        const auto& collected = collector.collectedEntities();
        for (size_t i = 0; i < collected.size(); ++i) {
            TEntity* entity = collected[i];
            if (Filter(*entity)) {
                entity->Retain(this);
                _buffer.push_back(entity);
            }
        }
        collector.ClearCollectedEntities();
        if (_buffer.empty()) return;
        struct ReleaseBuffer {
            FixedReactiveSystem* self;
            ~ReleaseBuffer() {
                std::vector<TEntity*> held;
                held.swap(self->_buffer);
                for (TEntity* entity : held) entity->Release(self);
            }
        } release{this};
        Execute(_buffer);
    }

    const std::string& ToString() {
        if (_toStringCache.empty()) _toStringCache = "ReactiveSystem(" + di::TypeName(typeid(*this)) + ")";
        return _toStringCache;
    }

protected:
    explicit FixedReactiveSystem(ecs::Context<TEntity>& context) : _context(&context) {}
    explicit FixedReactiveSystem(std::unique_ptr<ecs::Collector<TEntity>> collector) : _collector(std::move(collector)) {
        if (!_collector) throw core::ArgumentNullException("collector");
    }

    virtual std::unique_ptr<ecs::Collector<TEntity>> GetTrigger(ecs::Context<TEntity>& context) = 0;
    virtual bool Filter(TEntity& entity) = 0;
    virtual void Execute(const std::vector<TEntity*>& entities) = 0;

    void Attach() override { EnsureCollector(); }

private:
    ecs::Collector<TEntity>& EnsureCollector() {
        if (!_collector) {
            _collector = GetTrigger(*_context);
            if (!_collector) throw core::InvalidOperationException("[FixedReactiveSystem] GetTrigger returned no collector!");
        }
        return *_collector;
    }

    ecs::Context<TEntity>* _context = nullptr;
    std::unique_ptr<ecs::Collector<TEntity>> _collector;
    std::vector<TEntity*> _buffer;
    std::string _toStringCache;
};

}  // namespace tindrel
