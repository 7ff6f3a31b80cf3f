#include "data/CommissionerPassword.h"

#include <sodium.h>

#include <cstdint>
#include <cstring>

#include "data/League.h"
#include "ui/toolkit/MessageBox.h"

namespace {

constexpr int kField = kCommissionerPasswordMax;
// The first byte of a hashed field. It cannot be typed, so no plain-text
// password of an old league starts with it.
constexpr char kHashMarker = '\x01';
constexpr int kSaltBytes = 6;    // 8 characters in the field
constexpr int kDigestBytes = 8;  // 11 characters in the field
constexpr int kSaltChars = 8;
constexpr int kDigestChars = 11;
static_assert(1 + kSaltChars + kDigestChars == kField);

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789./";

// Six bits a character, low bits first; chars must hold the bits of count bytes.
void Encode(const unsigned char* bytes, int count, char* out, int chars) {
    uint32_t buffer = 0;
    int bits = 0;
    int in = 0;
    for (int k = 0; k < chars; ++k) {
        while (bits < 6 && in < count) {
            buffer |= static_cast<uint32_t>(bytes[in++]) << bits;
            bits += 8;
        }
        out[k] = kAlphabet[buffer & 63];
        buffer >>= 6;
        bits = bits >= 6 ? bits - 6 : 0;
    }
}

bool Decode(const char* in, int chars, unsigned char* bytes, int count) {
    uint32_t buffer = 0;
    int bits = 0;
    int out = 0;
    for (int k = 0; k < chars; ++k) {
        const char* at = std::strchr(kAlphabet, in[k]);
        if (in[k] == 0 || at == nullptr) return false;
        buffer |= static_cast<uint32_t>(at - kAlphabet) << bits;
        bits += 6;
        while (bits >= 8 && out < count) {
            bytes[out++] = static_cast<unsigned char>(buffer & 255);
            buffer >>= 8;
            bits -= 8;
        }
    }
    return out == count;
}

bool Digest(const CString& password, const unsigned char* salt, unsigned char* digest) {
    if (sodium_init() < 0) return false;
    // Argon2id needs a 16-byte salt; the stored six random bytes make it
    // unique, the fixed rest only fills it.
    unsigned char fullSalt[crypto_pwhash_SALTBYTES] = "TrebaneLeague!";
    std::memcpy(fullSalt, salt, kSaltBytes);
    unsigned char out[crypto_pwhash_BYTES_MIN];
    if (crypto_pwhash(out, sizeof out, password.c_str(), static_cast<unsigned long long>(password.GetLength()), fullSalt,
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return false;
    std::memcpy(digest, out, kDigestBytes);
    sodium_memzero(out, sizeof out);
    return true;
}

CString PlainText(const char* field) { return CString(field, static_cast<int>(strnlen(field, kField))); }

}  // namespace

bool HasCommissionerPassword(const char* field) { return field[0] != 0; }

bool CommissionerPasswordMatches(char* field, const CString& typed) {
    if (!HasCommissionerPassword(field)) return typed.IsEmpty();
    if (field[0] != kHashMarker) {
        // A league from before the hash: the plain text, replaced once it is
        // confirmed.
        if (PlainText(field) != typed) return false;
        StoreCommissionerPassword(field, typed);
        return true;
    }
    unsigned char salt[kSaltBytes];
    unsigned char stored[kDigestBytes];
    unsigned char digest[kDigestBytes];
    if (!Decode(field + 1, kSaltChars, salt, kSaltBytes) ||
        !Decode(field + 1 + kSaltChars, kDigestChars, stored, kDigestBytes))
        return false;  // a damaged field matches nothing
    if (typed.GetLength() > kField || !Digest(typed, salt, digest)) return false;
    return sodium_memcmp(digest, stored, kDigestBytes) == 0;
}

bool StoreCommissionerPassword(char* field, const CString& password) {
    if (password.GetLength() > kField) return false;
    if (password.IsEmpty()) {
        std::memset(field, 0, kField);
        return true;
    }
    if (sodium_init() < 0) return false;
    unsigned char salt[kSaltBytes];
    randombytes_buf(salt, sizeof salt);
    unsigned char digest[kDigestBytes];
    if (!Digest(password, salt, digest)) return false;
    char encoded[kField];
    encoded[0] = kHashMarker;
    Encode(salt, kSaltBytes, encoded + 1, kSaltChars);
    Encode(digest, kDigestBytes, encoded + 1 + kSaltChars, kDigestChars);
    std::memcpy(field, encoded, kField);
    return true;
}

bool AskCommissionerPassword() {
    if (g_league == nullptr || !HasCommissionerPassword(g_league->m_password)) return true;
    CString typed;
    InputSecret("Please enter Password :", "", typed);
    if (CommissionerPasswordMatches(g_league->m_password, typed)) return true;
    ShowMessage("Incorrect Password !", "");
    return false;
}
