#pragma once
// AES-256 in ECB mode over whole 16-byte blocks, by the machine's cryptography library:
// OpenSSL's libcrypto on the desktop (desktop/), Nettle in the web build (web/), which builds
// for WebAssembly. Padding and Base64 are SaveCipher's, the same for both.
#include <string>
#include <string_view>

namespace save {

// `blocks` is a whole number of 16-byte blocks and `key` 32 bytes (SaveCipher checks both).
// Throw SaveError when the library fails.
[[nodiscard]] std::string AesEcbEncryptBlocks(std::string_view blocks, std::string_view key);
[[nodiscard]] std::string AesEcbDecryptBlocks(std::string_view blocks, std::string_view key);

}  // namespace save
