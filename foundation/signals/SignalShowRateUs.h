#pragma once

namespace tindrel {

struct SignalShowRateUs {};

}  // namespace tindrel
