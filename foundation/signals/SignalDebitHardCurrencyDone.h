#pragma once

namespace tindrel {

// A hard-currency debit finished.
struct SignalDebitHardCurrencyDone {};

}  // namespace tindrel
