#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "BarePile.h"
#include "app/Application.h"
#include "game/box/objects/ObjectData.h"

namespace bench {

/// The real game scene with a pile of small objects that never merge, since no two share an identity.
class GamePile {
public:
    GamePile(int objects, int width, int height);
    ~GamePile();

    /// A frame of the whole game, drawn or not. A drawn one is waited for.
    void Frame(bool draw);
    /// The same pile for Box2D alone.
    std::vector<BarePile::Circle> Circles() const;
    engine::Rect Inside() const { return _inside; }

private:
    std::string _folder;
    std::unique_ptr<app::Application> _app;
    std::deque<ObjectData> _identities;  ///< A deque, because the objects point at their data.
    engine::Rect _inside;
};

}  // namespace bench
