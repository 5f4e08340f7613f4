#pragma once
// The interface's event system and drawer. Before the scene's updates it takes the primary
// pointer: a press that begins over a widget (the topmost: highest canvas sorting order, then
// the latest drawn) is the interface's, and input.consumedByWidget() is true in every frame of
// that press, from down to release, so the scene leaves it alone. The pressed widget gets
//   Enter, Down                  when the press begins,
//   Exit / Enter                 when the pointer leaves it / comes back,
//   Up, then Click (if over it)  when the pointer is released, then Exit,
// and drags go to the nearest DragHandler at or above the pressed widget (a drag cancels the
// click). Presses on inactive objects and disabled widgets are not taken.
// Draw() submits screen items of every visible graphic, parent before child, with the alpha
// of enclosing canvas groups; each canvas's sortingOrder is the items' layer.
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/WidgetTree.h"

namespace engine {

class Canvas;
struct Pointer;
class Input;

class UISystem : public EngineSystem {
  public:
    // Before any other system's PreUpdate: scene touch handling sees the consumed flag.
    [[nodiscard]] int order() const override { return -100; }
    void PreUpdate() override;
    void Draw(DrawList& frame) override;
    void SceneReplaced() override;

    // Canvases register themselves when they are made.
    void Register(Canvas& canvas);

    [[nodiscard]] bool IsPointerOverWidget(Vec2 screen);
    // Every widget taking presses under `screen`, topmost first.
    [[nodiscard]] std::vector<GameObject*> RaycastAll(Vec2 screen);
    // The same, limited to the tree of one canvas.
    [[nodiscard]] std::vector<GameObject*> Raycast(const Canvas& canvas, Vec2 screen);

    // The object receiving the current press, if any.
    [[nodiscard]] GameObject* pressedObject() const { return press_.target.get(); }
    // A press taken by the interface is in progress.
    [[nodiscard]] bool pressActive() const { return press_.active; }
    // Ends the current press without an up or a click (the drag ends).
    void CancelPress();

  private:
    struct Press {
        bool active = false;
        int pointerId = 0;
        Vec2 start{};
        Vec2 last{};
        ObjectHandle target;      // nearest object with a pointer handler
        ObjectHandle dragTarget;  // nearest object with a drag handler
        bool inside = false;
        bool dragging = false;
    };

    [[nodiscard]] std::vector<Canvas*> SortedCanvases();
    void BeginPress(const Pointer& p, Input& input);
    void MovePress(const Pointer& p);
    void EndPress(const Pointer& p);
    [[nodiscard]] PointerEventData MakeData(const Pointer& p) const;
    [[nodiscard]] bool PointerInsideTarget(Vec2 screen, const GameObject* target);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<WidgetVisit> visits_;
    Press press_;
    ObjectHandle selected_;
};

}  // namespace engine
