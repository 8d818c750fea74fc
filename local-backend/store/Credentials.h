#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tindrel::localbackend {

// A password as stored: never the password itself, only a salted PBKDF2-SHA256 hash.
struct StoredPassword {
    std::vector<unsigned char> Salt;
    std::vector<unsigned char> Hash;
    int Iterations = 0;

    bool operator==(const StoredPassword&) const = default;
};

inline constexpr int PasswordIterations = 100000;

StoredPassword HashPassword(std::string_view password, int iterations = PasswordIterations);
// Compares in time independent of where the hashes differ.
bool VerifyPassword(std::string_view password, const StoredPassword& stored);

// 32 random bytes as hex: an authorization token nobody can guess.
std::string NewToken();

// The password a request carries as Base64 text; nothing for text that is not Base64.
std::optional<std::string> DecodePassword(std::string_view base64);

}  // namespace tindrel::localbackend
