#pragma once

namespace tindrel {

struct SignalMergeUnit {};

}  // namespace tindrel
