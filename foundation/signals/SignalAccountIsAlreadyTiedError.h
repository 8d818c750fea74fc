#pragma once

namespace tindrel {

struct SignalAccountIsAlreadyTiedError {};

}  // namespace tindrel
