/*
 * Turns save text into Base64 ciphertext and back. Encrypting checks the key, enciphers, then
 * encodes; decrypting decodes first, then deciphers, and tests length, padding and UTF-8 on the
 * way, so a failed test ends in a SaveError and no partial text gets out. Nothing is kept between
 * calls: each one makes its own OpenSSL context.
 */
#include "save/SaveCipher.h"

#include <openssl/evp.h>

#include <memory>

#include "save/SaveError.h"
#include "save/Utf8.h"

namespace save {

namespace {

constexpr std::size_t kBlockBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The unique_ptr frees the context on the throwing paths of the callers as well.
CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw SaveError("cannot create a cipher context");
    return context;
}

// OpenSSL takes the key as a bare pointer and reads 32 bytes from it, so a shorter key must be
// stopped before the cipher starts.
void CheckKey(std::string_view key) {
    if (key.size() != kSaveKeyBytes)
        throw SaveError("the save key must be exactly 32 bytes, not " + std::to_string(key.size()));
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Four characters for each group of up to three bytes: 16 bytes give 4 * (18 / 3) = 24. The
    // NUL that EVP_EncodeBlock appends falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text)
        if (!IsAsciiSpace(c)) clean += c;
    if (clean.size() % 4 != 0) throw SaveError("damaged Base64: length is not a multiple of 4");
    std::size_t padding = 0;
    // At most two '=' count as padding; a third one, or one in the middle, is refused by the
    // character check below.
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    for (std::size_t i = 0; i + padding < clean.size(); ++i)
        if (!IsBase64Char(clean[i])) throw SaveError("damaged Base64: unexpected character");
    // 24 characters decode to 18 bytes; if they end in "==", two of those are cut off again and 16
    // remain.
    std::string out(clean.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(clean),
                                        static_cast<int>(clean.size()));
    if (written < 0) throw SaveError("damaged Base64");
    // EVP_DecodeBlock counts the padding characters as zero bytes.
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

std::string EncryptToBase64(std::string_view plainText, std::string_view key) {
    CheckKey(key);
    CipherContext context = NewContext();
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr) != 1)
        throw SaveError("cannot start the cipher");
    // PKCS#7 adds 1 to 16 bytes, a whole block when the text already fills its last one: 20 bytes
    // become 32, and so do 16.
    std::string cipher(plainText.size() + kBlockBytes, '\0');
    int length = 0, finalLength = 0;
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    // The update writes the complete blocks, and the final call puts the padded last block right
    // behind them, hence out + length.
    if (EVP_EncryptUpdate(context.get(), out, &length, Bytes(plainText),
                          static_cast<int>(plainText.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + length, &finalLength) != 1)
        throw SaveError("cannot encipher the save data");
    cipher.resize(static_cast<std::size_t>(length + finalLength));
    return Base64Encode(cipher);
}

std::string DecryptFromBase64(std::string_view base64Text, std::string_view key) {
    CheckKey(key);
    const std::string cipher = Base64Decode(base64Text);
    // Zero is a multiple of 16, so the length check below would let an empty ciphertext through.
    if (cipher.empty()) throw SaveError("the save file is empty");
    if (cipher.size() % kBlockBytes != 0)
        throw SaveError("bad length: " + std::to_string(cipher.size()) +
                        " bytes of ciphertext, not a multiple of 16");
    CipherContext context = NewContext();
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr) != 1)
        throw SaveError("cannot start the cipher");
    std::string plain(cipher.size() + kBlockBytes, '\0');
    int length = 0, finalLength = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (EVP_DecryptUpdate(context.get(), out, &length, Bytes(cipher),
                          static_cast<int>(cipher.size())) != 1)
        throw SaveError("cannot decipher the save data");
    // The last block is held back until here, where its padding is checked and removed.
    if (EVP_DecryptFinal_ex(context.get(), out + length, &finalLength) != 1)
        throw SaveError("bad padding: wrong key or damaged file");
    plain.resize(static_cast<std::size_t>(length + finalLength));
    // A wrong key can by chance give a last byte of 0x01, which passes as padding; the garbled
    // text is then very likely to fail here.
    if (!IsValidUtf8(plain))
        throw SaveError("deciphered data is not UTF-8 text: wrong key or damaged file");
    return plain;
}

}  // namespace save
