#pragma once

namespace tindrel {

struct SignalWithdrawalClick {};

}  // namespace tindrel
