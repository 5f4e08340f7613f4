/*
 * Lays a tower piece by piece as the runner climbs and takes the lowest pieces away behind it.
 * _bgX and _bgY hold where the next piece goes and _ran which kind it will be; AddLength lays one
 * piece, moves that position by the piece's step and draws the next kind. StartAddLength lays the
 * first stretch, from Start or after a teleport. The pieces are children of this object, and
 * Pieces reads the tower from there.
 */
#include "minigames/tower/TowerBuilder.h"

#include <algorithm>

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "minigames/tower/TowerNames.h"
#include "minigames/tower/TowerPieces.h"

namespace minigames::tower {

namespace {

constexpr int kDecorationOrder = 11;

}  // namespace

void TowerBuilder::Start() {
    // StartAddLength sets started_ too, so a tower already begun is not laid a second time here.
    // The safety index -1 below matches no piece.
    if (started_) return;
    started_ = true;
    StartAddLength(0, kFirstFloorY, -1);
}

std::vector<engine::GameObject*> TowerBuilder::Pieces() const {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* child : gameObject().children())
        if (!child->destroyPending()) out.push_back(child);
    return out;
}

std::size_t TowerBuilder::propCount() {
    std::erase_if(props_, [](const engine::ObjectHandle& h) {
        return !h.get() || h.get()->destroyPending();
    });
    return props_.size();
}

void TowerBuilder::StartAddLength(float x, float y, int safety) {
    started_ = true;
    _isEnd = false;
    _bgY = y;
    _bgX = x;
    for (int i = 0; i < _bglength; ++i) {
        if (i == safety) _ran = kSafeKind;
        AddLength(false, 0);
    }
}

void TowerBuilder::AddLength(bool b, float runnerY) {
    // About one such call in ten turns the coming piece into a special. The upper bound is
    // exclusive, so the kinds are 6 to 8 or 4 to 5, with even odds between the two groups.
    if (_fault && b && core::Random::Range(0, 10) == 9)
        _ran =
            core::Random::Range(0, 2) == 1 ? core::Random::Range(6, 9) : core::Random::Range(4, 6);
    const std::vector<engine::GameObject*> pieces = Pieces();
    if (static_cast<int>(pieces.size()) < kMaxPieces && !_isEnd) {
        auto& world = engine::Engine::Get().world();
        // Past the end height the finish is laid in place of a piece, once: _isEnd stops further
        // laying until StartAddLength clears it.
        if (_bgY > _endY) {
            _isEnd = true;
            engine::GameObject& end = MakeFinish();
            const engine::Vec3 own = end.transform().localPosition;
            end.SetParent(&gameObject(), false);
            end.transform().localPosition = own + engine::Vec3{_bgX, _bgY, 0};
            return;
        }
        engine::GameObject& piece = MakePiece(_ran, tint);
        if (!_decorates.empty() && core::Random::Range(0, 3) == 0) {
            auto& decoration = world.CreateObject(kDecorationName, &piece);
            auto& picture = decoration.AddComponent<engine::SpriteRenderer>();
            picture.SetGlyph(_decorates[static_cast<std::size_t>(
                core::Random::Range(0, static_cast<int>(_decorates.size())))]);
            picture.size = {0.7f, 0.7f};
            picture.sortingLayer = 3;
            picture.sortingOrder = kDecorationOrder;
            decoration.transform().localPosition = {core::Random::Range(-3.5f, 3.5f), 0.5f, 0};
            engine::Tween::Fade(picture, 0.5f, 0.1f);
        }
        Prop();
        const engine::Vec3 own = piece.transform().localPosition;
        piece.SetParent(&gameObject(), false);
        piece.transform().localPosition = own + engine::Vec3{_bgX, _bgY, 0};
        const engine::Vec2 step = PieceStep(_ran);
        _bgX += step.x;
        _bgY += step.y;
        if (_ran >= 4) b = false;  // no floor removal in a call that laid a special
        int next = _ran;
        // Draws from 1 to 3 until the kind differs from the one just laid: after a 2 comes a 1 or
        // a 3.
        do {
            next = core::Random::Range(1, 4);
        } while (next == _ran);
        _hith += 1;
        _ran = next;
        // Each time the count reaches a multiple of ten, the draw is overruled by the safe kind.
        if (_hith % 10 == 0) _ran = kSafeKind;
    }
    if (!b) return;
    const std::vector<engine::GameObject*> now = Pieces();
    if (now.empty()) return;
    const float lowest = now.front()->transform().position().y;
    if (runnerY - lowest < removeBelow) return;
    engine::GameObject* candidate = now.front();
    // Removal runs one call behind: the first call only remembers the lowest piece, the next
    // destroys it and remembers the one above.
    if (engine::GameObject* remembered = _child.get();
        remembered && !remembered->destroyPending()) {
        remembered->Destroy();
        candidate = now.size() > 1 ? now[1] : nullptr;
    }
    _child = candidate;
    RemoveFarProps(runnerY - removeBelow);
}

void TowerBuilder::RemoveFarProps(float belowY) {
    for (const engine::ObjectHandle& h : props_)
        if (engine::GameObject* p = h.get(); p && p->transform().position().y < belowY)
            p->Destroy();
    (void)propCount();
}

void TowerBuilder::Prop() {
    if (!_propbool || core::Random::Range(0, 100) > 9) return;
    const float a = static_cast<float>(core::Random::Range(-2, 2));
    const std::vector<engine::GameObject*> pieces = Pieces();
    // The index drawn below runs from 19 to 24, so at least 25 pieces must stand.
    if (pieces.size() <= 24) return;
    engine::GameObject* at = pieces[static_cast<std::size_t>(core::Random::Range(19, 25))];
    engine::GameObject& prop = MakeProp(core::Random::Range(0, kPropKinds));
    prop.transform().SetPosition(at->transform().position() + engine::Vec3{a, 0, 0});
    props_.emplace_back(&prop);
}

void TowerBuilder::DesChild() {
    for (engine::GameObject* child : gameObject().children()) child->Destroy();
    _child = {};
}

// Here x is not a coordinate but the index of the piece to be laid as the safe kind. The new
// stretch starts 2 below the runner: at local height 50 the first piece goes to 48. The self
// reference covers the builder being gone once the 0.2 s wait is over.
void TowerBuilder::RebuildAfterTeleport(engine::Vec3 runnerpos, int x) {
    _hith = 0;
    DesChild();
    _bglength = 30;
    const engine::Vec3 local = runnerpos - transform().position();
    engine::Ref<TowerBuilder> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(0.2f).Do([self, local, x] {
        if (!self) return;
        self->_ran = core::Random::Range(1, 4);
        self->StartAddLength(local.x, local.y - 2, x);
    }));
}

}  // namespace minigames::tower
