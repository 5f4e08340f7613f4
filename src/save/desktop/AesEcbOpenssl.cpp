/*
 * Enciphers and deciphers whole blocks with AES-256 in ECB mode through OpenSSL's EVP interface.
 * Both public functions go through Run, which takes the direction as a flag, uses a fresh context
 * for each call and turns a failed OpenSSL call into a SaveError.
 */
#include <openssl/evp.h>

#include <memory>

#include "save/AesEcb.h"
#include "save/SaveError.h"

namespace save {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Runs the whole-block cipher one way (padding is done by the caller).
std::string Run(std::string_view blocks, std::string_view key, bool encrypt) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw SaveError("cannot create a cipher context");
    // The key is passed without its length and AES-256 reads 32 bytes from it. With padding off,
    // the final call fails unless the input is a multiple of 16 bytes.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr,
                          encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        throw SaveError("cannot start the cipher");
    // One spare block, cut off again below: 32 bytes in give a buffer of 48 and a result of 32.
    std::string out(blocks.size() + 16, '\0');
    int length = 0, finalLength = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(context.get(), bytes, &length, Bytes(blocks),
                         static_cast<int>(blocks.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), bytes + length, &finalLength) != 1)
        throw SaveError(encrypt ? "cannot encipher the save data"
                                : "cannot decipher the save data");
    out.resize(static_cast<std::size_t>(length + finalLength));
    return out;
}

}  // namespace

std::string AesEcbEncryptBlocks(std::string_view blocks, std::string_view key) {
    return Run(blocks, key, true);
}

std::string AesEcbDecryptBlocks(std::string_view blocks, std::string_view key) {
    return Run(blocks, key, false);
}

}  // namespace save
