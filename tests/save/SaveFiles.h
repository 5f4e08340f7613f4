/*
 * Lets save tests make and inspect files without relying on the code they test. TempFolder gives a
 * test its own place on disk, and the byte helpers read, write and list files there. WriteSaveJson
 * builds a save file by enciphering JSON and encoding it as Base64, and ReferenceDecrypt goes the
 * opposite way. The functions keep no state between calls; the only thing shared is the counter
 * that keeps folder names apart.
 */
#pragma once
// Test helpers for save files: a private data folder per test, raw file bytes, and an AES/Base64
// reference written with plain EVP calls, separate from the game's cipher code.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace savetest {

namespace fs = std::filesystem;

// A fresh empty folder, removed again when the object goes.
class TempFolder {
  public:
    TempFolder() {
        // The process id separates test programs running side by side, and the counter separates
        // folders within one program.
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() /
                ("sushi-save-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have left a folder behind; it is emptied so that
        // the test starts without old files.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // Two objects with the same path would each remove the folder, the first while the other still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Removal reports through the error code because an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    [[nodiscard]] std::string path() const { return path_.string(); }
    // Only joins the names; the file need not exist.
    [[nodiscard]] std::string operator/(const std::string& name) const {
        return (path_ / name).string();
    }

  private:
    fs::path path_;
};

// A file that cannot be opened gives nothing, while an empty file gives an empty string, so the
// two can be told apart.
inline std::optional<std::string> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces earlier content. The stream is flushed and closed on return, so the bytes can be read
// at once; the folder must already exist.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Files in `folder` whose names start with `prefix`.
inline std::vector<std::string> FilesStartingWith(const std::string& folder,
                                                  const std::string& prefix) {
    std::vector<std::string> out;
    // Looks at the folder itself, not below it, and throws if the folder does not exist. The full
    // paths come back in no fixed order.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix))
            out.push_back(entry.path().string());
    return out;
}

// Reference AES-256-ECB: `pad` false enciphers whole blocks as they are (to make bad padding).
inline std::string ReferenceEncrypt(const std::string& plain, const std::string& key,
                                    bool pad = true) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    // AES-256 reads 32 bytes through this pointer and cannot check the length, so the key must
    // have at least that many.
    EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr,
                       reinterpret_cast<const unsigned char*>(key.data()), nullptr);
    // With padding off the plaintext must be a multiple of 16 bytes long; the final call then has
    // nothing to add.
    EVP_CIPHER_CTX_set_padding(ctx.get(), pad ? 1 : 0);
    // Padding adds 1 to 16 bytes, so 32 spare bytes are enough: 21 bytes of text get a buffer of
    // 53, of which 32 are used.
    std::string out(plain.size() + 32, '\0');
    int n = 0, m = 0;
    EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &m);
    out.resize(static_cast<std::size_t>(n + m));
    return out;
}

inline std::string ReferenceBase64(const std::string& bytes) {
    // Four characters for each group of 3 bytes begun, plus one for the zero byte that
    // EVP_EncodeBlock writes at the end. For 32 bytes that is 4 * 11 + 1 = 45, and the resize
    // below cuts it to 44.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Base64 text -> plaintext with PKCS#7 padding removed; nothing on any failure.
inline std::optional<std::string> ReferenceDecrypt(const std::string& base64,
                                                   const std::string& key) {
    // Decoding yields 3 bytes for 4 characters, so a buffer as long as the text is large enough.
    std::string cipher(base64.size(), '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(cipher.data()),
                            reinterpret_cast<const unsigned char*>(base64.data()),
                            static_cast<int>(base64.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the = signs as zero bytes. 44 characters ending in one = give 33, and
    // taking 1 off leaves the 32 bytes of real ciphertext; an extra byte would break the block
    // length.
    if (base64.ends_with("=="))
        n -= 2;
    else if (base64.ends_with("="))
        n -= 1;
    cipher.resize(static_cast<std::size_t>(n));
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr,
                       reinterpret_cast<const unsigned char*>(key.data()), nullptr);
    // OpenSSL asks for up to one block of room beyond the input when decrypting.
    std::string plain(cipher.size() + 16, '\0');
    int p = 0, q = 0;
    // A ciphertext that is not whole blocks, or whose last block has bad padding, fails in the
    // final step and gives nothing. The final bytes go after the p bytes already written.
    if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &p,
                          reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + p, &q) != 1)
        return std::nullopt;
    plain.resize(static_cast<std::size_t>(p + q));
    return plain;
}

// A save file whose plaintext is `json`, enciphered with `key`.
inline void WriteSaveJson(const std::string& path, const std::string& json,
                          const std::string& key) {
    // Enciphers first and encodes second, the order ReferenceDecrypt undoes. The JSON is not
    // checked, so a test can also plant text that does not parse.
    WriteBytes(path, ReferenceBase64(ReferenceEncrypt(json, key)));
}

// The plaintext of a fresh main save file, written out by hand.
inline const std::string kInitialGameDataJson =
    R"({"roleName":null,"playerMenu":[)"
    R"({"name":"虾生寿司","price":1,"isLock":true,"curPhase":0,"listFishes":["虾"]},)"
    R"({"name":"鱿鱼寿司","price":1,"isLock":false,"curPhase":0,"listFishes":["鱿鱼"]},)"
    R"({"name":"金枪鱼寿司","price":1,"isLock":false,"curPhase":0,"listFishes":["金枪鱼"]},)"
    R"({"name":"金枪鱼芒果青瓜卷寿司","price":1,"isLock":false,"curPhase":0,"listFishes":["金枪鱼"]},)"
    R"({"name":"三文鱼牛油果青瓜卷寿司","price":1,"isLock":true,"curPhase":0,"listFishes":["三文鱼"]},)"
    R"({"name":"拉面","price":1,"isLock":false,"curPhase":0,"listFishes":["螃蟹"]},)"
    R"({"name":"烧烤","price":1,"isLock":false,"curPhase":0,"listFishes":[]},)"
    R"({"name":"海胆军舰寿司","price":1,"isLock":false,"curPhase":0,"listFishes":[]},)"
    R"({"name":"鱼子酱军舰寿司","price":1,"isLock":false,"curPhase":0,"listFishes":[]}],)"
    R"("listFishes":[{"name":"金枪鱼","number":100},{"name":"螃蟹","number":100},{"name":"虾","number":100},)"
    R"({"name":"鱿鱼","number":100},{"name":"三文鱼","number":100}],)"
    R"("gameState":0,"rolePos":null,"roleScale":null,"roleRotate":null,"selectDishName":null,)"
    R"("mainFish":null,"gold":0,"makeTime":0.0,"allTime":0.0,"playGameTimes":0})";

}  // namespace savetest
