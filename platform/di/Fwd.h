#pragma once

// The container's and the signal bus's names, for headers that hold or pass them
// by reference only; a source that resolves, binds, fires or subscribes includes
// Container.h or SignalBus.h.
namespace tindrel::di {

class Container;
class SignalBus;

}  // namespace tindrel::di
