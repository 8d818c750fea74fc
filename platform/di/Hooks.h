#pragma once

// Lifecycle hooks the container calls. A binding's implementation is checked for
// them when it is bound; every service with a hook is created when the container
// starts, and the container calls the hooks in execution order.

namespace tindrel::di {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

class ILateFixedTickable {
public:
    virtual ~ILateFixedTickable() = default;
    virtual void LateFixed() = 0;
};

class IGuiRenderable {
public:
    virtual ~IGuiRenderable() = default;
    virtual void GuiRender() = 0;
};

// The dispose hook, run when the owning container is torn down. Named apart from
// rx::Disposable, which is a subscription handle, not a service hook.
class IDisposeHook {
public:
    virtual ~IDisposeHook() = default;
    virtual void Dispose() = 0;
};

// Runs after every dispose hook of the container.
class ILateDisposeHook {
public:
    virtual ~ILateDisposeHook() = default;
    virtual void LateDispose() = 0;
};

// Services that need the loaded save. The loading pipeline calls InitializeAfterLoad
// at every game load and Dispose on the way back to the menu; the container only
// hands out the list (Container::AfterGameLoadServices). Implementing it already
// gives the dispose hook; the base is virtual so the class may also inherit
// `public virtual IDisposeHook` without ambiguity.
class IInitializeAfterGameLoad : public virtual IDisposeHook {
public:
    virtual void InitializeAfterLoad() = 0;
};

}  // namespace tindrel::di
