#pragma once
// The cipher layer of the save files: AES-256 in ECB mode with PKCS#7 padding, no IV, and the
// ciphertext as standard Base64 on one line. The block cipher is the machine's library's
// (AesEcb.h); padding and Base64 are done here.
#include <string>
#include <string_view>

namespace save {

inline constexpr std::size_t kSaveKeyBytes = 32;

// Base64 of the enciphered bytes of `plainText`. Throws SaveError when the key is not 32 bytes.
[[nodiscard]] std::string EncryptToBase64(std::string_view plainText, std::string_view key);

// The deciphered text. Throws SaveError for text that is not Base64, a ciphertext whose length
// is not a multiple of 16, bad padding (what a wrong key gives) or bytes that are not UTF-8.
// ASCII whitespace in the Base64 text (a line end added by an editor) is ignored.
[[nodiscard]] std::string DecryptFromBase64(std::string_view base64Text, std::string_view key);

[[nodiscard]] std::string Base64Encode(std::string_view bytes);
// Throws SaveError for anything but well-formed standard Base64.
[[nodiscard]] std::string Base64Decode(std::string_view text);

}  // namespace save
