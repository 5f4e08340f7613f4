#pragma once
// A picture that carries words. The game draws such pictures as text, so a localised picture
// is its resource path (for diagnostics and tests) and the words to draw in the language.
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace presentation {

struct LocalizedPicture {
    std::string path;  // e.g. "LanguageLocalization/Sprites/ENGSprite/DG暂停"
    std::string text;  // what the picture says; empty when the picture is unknown
    bool found = false;

    // The size the picture takes when it is given its natural size, in logical pixels.
    [[nodiscard]] engine::Vec2 NaturalSizePixels() const;
};

// Shows `picture` on `object`: its interface text, else its sprite (as a text sprite). With
// `naturalSize` the object's widget takes the picture's natural size. Returns false when
// the object has neither.
bool ApplyPicture(engine::GameObject& object, const LocalizedPicture& picture, bool naturalSize);

// Shows `text` on the object's interface text or text sprite; false when it has neither.
bool SetObjectText(engine::GameObject& object, const std::string& text);

}  // namespace presentation
