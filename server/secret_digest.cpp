/*
 * Wraps OpenSSL's digest and random generator and returns their bytes as hex text. Both functions
 * throw std::runtime_error on failure, so a caller does not get an empty or partial value.
 */
#include "server/secret_digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace server {

namespace {

// Writes the high four bits first: 0xAF becomes "af", and 32 bytes become 64 characters.
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 15];
    }
    return out;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    // EVP_Digest sets this to the length written, 32 for SHA-256; the array has room for the
    // longest digest.
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest, size);
}

std::string RandomToken() {
    unsigned char bytes[32];
    // Exactly 1 means success; other results leave the bytes unusable.
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a token");
    return Hex(bytes, sizeof bytes);
}

}  // namespace server
