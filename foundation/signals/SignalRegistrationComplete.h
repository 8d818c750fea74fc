#pragma once

namespace tindrel {

// A registration went through: fired by the registration window; heard by the profile screen.
struct SignalRegistrationComplete {};

}  // namespace tindrel
