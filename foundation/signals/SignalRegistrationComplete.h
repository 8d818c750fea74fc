#pragma once

namespace tindrel {

struct SignalRegistrationComplete {};

}  // namespace tindrel
