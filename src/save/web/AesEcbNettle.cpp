#include <nettle/aes.h>

#include "save/AesEcb.h"

namespace save {

namespace {

const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

// ECB is each 16-byte block through the block cipher on its own, which is what Nettle's
// aes256 functions do over a whole buffer.
std::string AesEcbEncryptBlocks(std::string_view blocks, std::string_view key) {
    aes256_ctx context;
    aes256_set_encrypt_key(&context, Bytes(key));
    std::string out(blocks.size(), '\0');
    aes256_encrypt(&context, blocks.size(), reinterpret_cast<std::uint8_t*>(out.data()),
                   Bytes(blocks));
    return out;
}

std::string AesEcbDecryptBlocks(std::string_view blocks, std::string_view key) {
    aes256_ctx context;
    aes256_set_decrypt_key(&context, Bytes(key));
    std::string out(blocks.size(), '\0');
    aes256_decrypt(&context, blocks.size(), reinterpret_cast<std::uint8_t*>(out.data()),
                   Bytes(blocks));
    return out;
}

}  // namespace save
