#include "startup/loading/Process.h"

#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/di/TypeName.h"

namespace tindrel {

void Process::Fail(const std::string& reason) {
    if (_onFailure) {
        _onFailure(reason);
        return;
    }
    // Run outside a processor: nobody would hear of it otherwise.
    const Process& self = *this;
    core::Log::Error(di::TypeName(typeid(self)), "Step failed: " + reason);
}

}  // namespace tindrel
