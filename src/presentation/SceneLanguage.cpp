/*
 * Puts a scene's texts, pictures and one-language objects into the current language. Start goes
 * through the lists filled so far; the Add methods record an object and, once started_ is set,
 * apply it at once, so each object is handled whether it is added before or after Start.
 */
#include "presentation/SceneLanguage.h"

#include <utility>

#include "presentation/LanguageLocalization.h"
#include "presentation/LocalizedPicture.h"

namespace presentation {

void SceneLanguage::Start() {
    started_ = true;
    for (const auto& handle : texts)
        if (engine::GameObject* o = handle.get()) ApplyText(*o);
    // The shorter list sets the end: with three preset names and two images, the third name goes
    // unused.
    for (std::size_t i = 0; i < images.size() && i < pictureNames.size(); ++i)
        if (engine::GameObject* o = images[i].get()) ApplyPicture(*o, pictureNames[i]);
    for (const auto& handle : _chinese)
        if (engine::GameObject* o = handle.get()) ApplyLanguageOnly(Language::Chinese, *o);
    for (const auto& handle : _english)
        if (engine::GameObject* o = handle.get()) ApplyLanguageOnly(Language::English, *o);
}

void SceneLanguage::AddText(engine::GameObject& object) {
    texts.emplace_back(&object);
    if (started_) ApplyText(object);
}

void SceneLanguage::AddPicture(engine::GameObject& object, std::string name) {
    // Pictures pair with their names by position; the name given here wins over a preset one.
    const std::size_t i = images.size();
    images.emplace_back(&object);
    // Grows the names only when they are too few, so presets for later pictures survive: with
    // three presets, the first picture added replaces name 0 alone.
    if (pictureNames.size() <= i) pictureNames.resize(i + 1);
    pictureNames[i] = std::move(name);
    if (started_) ApplyPicture(object, pictureNames[i]);
}

void SceneLanguage::AddLanguageOnly(Language language, engine::GameObject& object) {
    (language == Language::Chinese ? _chinese : _english).emplace_back(&object);
    if (started_) ApplyLanguageOnly(language, object);
}

void SceneLanguage::ApplyText(engine::GameObject& object) {
    // A name without a text in the table blanks the label.
    SetObjectText(object, LanguageLocalization::GetLanguage(object.name()).value_or(""));
}

void SceneLanguage::ApplyPicture(engine::GameObject& object, const std::string& name) const {
    presentation::ApplyPicture(object, LanguageLocalization::GetSprite(name), naturalSize);
}

void SceneLanguage::ApplyLanguageOnly(Language language, engine::GameObject& object) const {
    // True when both sides agree: for an English object in an English run, false == false.
    const bool current = (language == Language::Chinese) == LanguageLocalization::IsChinese;
    if (current)
        object.SetActive(true);
    else if (destroyOtherLanguage)
        object.Destroy();
}

}  // namespace presentation
