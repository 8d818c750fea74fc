/*
 * Turns passwords into salted PBKDF2 hashes, checks candidates against them, and draws tokens from
 * the same random source. HashPassword and VerifyPassword share Derive, so a check repeats the
 * stored salt and iteration count exactly. OpenSSL failures throw, while a wrong password or
 * malformed Base64 is an ordinary return value.
 */
#include "local-backend/store/Credentials.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "platform/core/Base64.h"
#include "platform/core/Exceptions.h"

namespace tindrel::localbackend {

namespace {

constexpr std::size_t SaltBytes = 16;
constexpr std::size_t HashBytes = 32;

std::vector<unsigned char> RandomBytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("[Credentials] No random bytes");
    return bytes;
}

std::vector<unsigned char> Derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations) {
    std::vector<unsigned char> hash(HashBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(hash.size()), hash.data()) != 1) {
        throw std::runtime_error("[Credentials] Key derivation failed");
    }
    return hash;
}

}  // namespace

StoredPassword HashPassword(std::string_view password, int iterations) {
    StoredPassword stored;
    stored.Salt = RandomBytes(SaltBytes);
    stored.Iterations = iterations;
    stored.Hash = Derive(password, stored.Salt, iterations);
    return stored;
}

bool VerifyPassword(std::string_view password, const StoredPassword& stored) {
    // A default-constructed record, with 0 iterations and an empty hash, matches no password. The
    // size check also keeps the comparison below from reading past a shorter stored hash.
    if (stored.Iterations <= 0 || stored.Hash.size() != HashBytes) return false;
    std::vector<unsigned char> hash = Derive(password, stored.Salt, stored.Iterations);
    return CRYPTO_memcmp(hash.data(), stored.Hash.data(), HashBytes) == 0;
}

std::string NewToken() {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string token;
    for (unsigned char byte : RandomBytes(32)) {
        // High half first: byte 0xa3 becomes "a3", so 32 bytes give 64 characters.
        token.push_back(Hex[byte >> 4]);
        token.push_back(Hex[byte & 0x0f]);
    }
    return token;
}

std::optional<std::string> DecodePassword(std::string_view base64) {
    try {
        return core::Base64Decode(base64);
    } catch (const core::FormatException&) {
        return std::nullopt;
    }
}

}  // namespace tindrel::localbackend
