/*
 * Turns plain text into padded AES ciphertext in Base64 and back. Encryption checks the key, pads,
 * enciphers and encodes; decryption undoes these steps in reverse and tests the result after each
 * one, so damage is reported at the first step that notices it. The Base64 functions also work on
 * their own and hold no state.
 */
#include "save/SaveCipher.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "save/AesEcb.h"
#include "save/SaveError.h"
#include "save/Utf8.h"

namespace save {

namespace {

constexpr std::size_t kBlockBytes = 16;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void CheckKey(std::string_view key) {
    if (key.size() != kSaveKeyBytes)
        throw SaveError("the save key must be exactly 32 bytes, not " + std::to_string(key.size()));
}

// The 6-bit value of each Base64 character, -1 for the others.
constexpr std::array<int, 256> DecodeTable() {
    std::array<int, 256> table{};
    for (int& v : table) v = -1;
    // 'A' maps to 0 and '/' to 63; '=' stays -1, so it is accepted only where Base64Decode has
    // counted it as padding.
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<int, 256> kDecode = DecodeTable();

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve(4 * ((bytes.size() + 2) / 3));
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The last group may hold one or two bytes; the absent ones count as zero bits.
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 characters and '=' fills the rest: "A" (0x41) makes the group
        // 0x410000, which gives "QQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::string Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text)
        if (!IsAsciiSpace(c)) clean += c;
    if (clean.size() % 4 != 0) throw SaveError("damaged Base64: length is not a multiple of 4");
    std::size_t padding = 0;
    // The size test covers empty text. A third '=' is not counted, so the table lookup below
    // rejects it.
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    std::string out;
    out.reserve(clean.size() / 4 * 3);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        const bool pad = i + padding >= clean.size();
        const int value = pad ? 0 : kDecode[static_cast<unsigned char>(clean[i])];
        if (value < 0) throw SaveError("damaged Base64: unexpected character");
        group = group << 6 | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            // Four characters make 24 bits, written as three bytes, high byte first. "QQ==" yields
            // 0x41 and two zero bytes, which the resize below cuts off.
            for (int k = 2; k >= 0; --k) out += static_cast<char>((group >> (8 * k)) & 0xFF);
            group = 0;
        }
    }
    // The padding characters stand for no bytes.
    out.resize(out.size() - padding);
    return out;
}

std::string EncryptToBase64(std::string_view plainText, std::string_view key) {
    CheckKey(key);
    // PKCS#7: 1 to 16 bytes, each holding the count.
    const std::size_t pad = kBlockBytes - plainText.size() % kBlockBytes;
    std::string padded(plainText);
    padded.append(pad, static_cast<char>(pad));
    return Base64Encode(AesEcbEncryptBlocks(padded, key));
}

std::string DecryptFromBase64(std::string_view base64Text, std::string_view key) {
    CheckKey(key);
    const std::string cipher = Base64Decode(base64Text);
    // This and the next check ensure at least one whole block, which back() and the padding loop
    // need.
    if (cipher.empty()) throw SaveError("the save file is empty");
    if (cipher.size() % kBlockBytes != 0)
        throw SaveError("bad length: " + std::to_string(cipher.size()) +
                        " bytes of ciphertext, not a multiple of 16");
    std::string plain = AesEcbDecryptBlocks(cipher, key);
    const auto pad = static_cast<unsigned char>(plain.back());
    // The range test comes first so that the loop looks back over 16 bytes at most.
    bool padOk = pad >= 1 && pad <= kBlockBytes;
    for (std::size_t i = 0; padOk && i < pad; ++i)
        padOk = static_cast<unsigned char>(plain[plain.size() - 1 - i]) == pad;
    if (!padOk) throw SaveError("bad padding: wrong key or damaged file");
    plain.resize(plain.size() - pad);
    // A wrong key can pass the padding test by chance, for instance when the last byte happens to
    // be 1.
    if (!IsValidUtf8(plain))
        throw SaveError("deciphered data is not UTF-8 text: wrong key or damaged file");
    return plain;
}

}  // namespace save
