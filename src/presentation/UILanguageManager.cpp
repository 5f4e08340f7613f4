/*
 * Switches the language from a pair of toggles and reloads the scene. BuildLanguageChooser makes
 * the toggles and their listeners, which call SetChinese or SetEnglish; Start then sets pictures
 * and toggles from LanguageLocalization::IsChinese, the one state they share.
 */
#include "presentation/UILanguageManager.h"

#include "engine/ui/Toggle.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/LanguageManager.h"
#include "presentation/SceneLoader.h"
#include "presentation/UIBuild.h"

namespace presentation {

void UILanguageManager::SetChinese() {
    // Without this return, choosing the current language would reload the scene for nothing.
    if (LanguageLocalization::IsChinese) return;
    // Set before the reload, so that the scene starts up with the new language.
    LanguageLocalization::SetLanguage("Chinese", false);
    SceneLoader::ReloadCurrent();
}

void UILanguageManager::SetEnglish() {
    if (!LanguageLocalization::IsChinese) return;
    LanguageLocalization::SetLanguage("English", true);
    SceneLoader::ReloadCurrent();
}

void UILanguageManager::SetImg() {
    // Handles whose object is gone are skipped.
    for (const auto& handle : _imgs)
        if (engine::GameObject* picture = handle.get())
            ApplyPicture(*picture, LanguageLocalization::GetImg(picture->name()), true);
}

void UILanguageManager::Start() {
    SetImg();
    // Bring the toggles in line without treating it as a choice.
    const bool chinese = LanguageLocalization::IsChinese;
    if (engine::Toggle* cn = _togCN.get()) cn->SetIsOnWithoutNotify(chinese);
    if (engine::Toggle* en = _togENG.get()) en->SetIsOnWithoutNotify(!chinese);
}

engine::GameObject& BuildLanguageChooser(engine::GameObject& parent, engine::Vec2 positionPixels) {
    auto& root = ui::MakeWidget("UI_LanguageMgr", parent, {500, 200}, positionPixels);
    auto& mgr = root.AddComponent<UILanguageManager>();
    // Far enough apart that the labels under the toggles stay clear of each other.
    auto& cn = ui::MakeToggle("togCN", root, {160, 160}, {-170, 0}, "文", "文", "中文");
    auto& en = ui::MakeToggle("togENG", root, {160, 160}, {170, 0}, "A", "A", "English");
    mgr._togCN = &cn;
    mgr._togENG = &en;
    engine::Ref<UILanguageManager> self(&mgr);
    // A press on the language in use leaves it switched on.
    engine::Ref<engine::Toggle> cnRef(&cn), enRef(&en);
    // Pressing the toggle of the current language switches it off and arrives here with `on`
    // false; it is put back without notifying, so no second change follows. Neither listener
    // switches the other toggle off: Start sets both.
    cn.onValueChanged.AddListener([self, cnRef](bool on) {
        if (!self) return;
        if (on)
            self->SetChinese();
        else if (LanguageLocalization::IsChinese && cnRef)
            cnRef->SetIsOnWithoutNotify(true);
    });
    en.onValueChanged.AddListener([self, enRef](bool on) {
        if (!self) return;
        if (on)
            self->SetEnglish();
        else if (!LanguageLocalization::IsChinese && enRef)
            enRef->SetIsOnWithoutNotify(true);
    });
    return root;
}

}  // namespace presentation
