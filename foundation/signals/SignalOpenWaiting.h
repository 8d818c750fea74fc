#pragma once

namespace tindrel {

struct SignalOpenWaiting {};

}  // namespace tindrel
