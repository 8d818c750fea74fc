#pragma once

#include "startup/loading/IProcess.h"

namespace tindrel {

// The base of most steps. It holds no data.
class Process : public IProcess {};

}  // namespace tindrel
