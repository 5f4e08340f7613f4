#pragma once
// Resource files by path: "Audio/Effect/按钮" or "LanguageLocalization/Chinese" is looked up
// in the asset roots in order, first as given and then with each extension asked for. The
// default roots are the build's generated assets, then the source assets; the environment
// variable SUSHI_ASSET_PATH (folders separated by ':') or SetRoots() replaces both, so an
// installed game finds its assets beside the binary. Paths never leave the roots: absolute
// paths, "..", backslashes and empty names are refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
  public:
    static Resources& Get();

    void SetRoots(std::vector<std::string> roots);
    // Back to SUSHI_ASSET_PATH or the build's folders.
    void ResetRoots();
    [[nodiscard]] const std::vector<std::string>& roots() const { return roots_; }

    // The first existing regular file for `path` (as given, then + each extension), or nothing.
    [[nodiscard]] std::optional<std::string> Resolve(
        std::string_view path, const std::vector<std::string>& extensions) const;
    // A text resource (tried as given, then ".txt" and ".json").
    [[nodiscard]] std::optional<std::string> LoadText(std::string_view path) const;
    // Resource paths ("folder/name", without extension) of the files in `folder` that carry
    // one of `extensions`, over every root (the first root wins a name), sorted by name.
    [[nodiscard]] std::vector<std::string> List(std::string_view folder,
                                                const std::vector<std::string>& extensions) const;

    // True when `path` is a relative path that stays inside a root.
    [[nodiscard]] static bool IsSafePath(std::string_view path);

  private:
    Resources();
    std::vector<std::string> roots_;
};

}  // namespace engine
