#pragma once

namespace tindrel {

// Fired by the login flow when the site account is tied to another device; heard by the unlink windows.
struct SignalAccountIsAlreadyTiedError {};

}  // namespace tindrel
