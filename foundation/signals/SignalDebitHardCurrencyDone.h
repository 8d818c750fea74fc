#pragma once

namespace tindrel {

struct SignalDebitHardCurrencyDone {};

}  // namespace tindrel
