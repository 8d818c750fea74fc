#pragma once

#include <string>
#include <utility>

namespace tindrel {

// Credentials to prefill in the login form: fired by the registration window; heard by the login window.
struct SignalAutofillEmailAndPassword {
    std::string Email;
    std::string Password;

    SignalAutofillEmailAndPassword() = default;
    SignalAutofillEmailAndPassword(std::string email, std::string password)
        : Email(std::move(email)), Password(std::move(password)) {}
};

}  // namespace tindrel
