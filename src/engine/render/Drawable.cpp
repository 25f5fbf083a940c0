/*
 * Keeps the graphics system's list of enabled drawables, appended to in the order they are
 * enabled.
 */
#include "engine/render/Drawable.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"

namespace engine {

void Drawable::OnEnable() {
    Engine::Use<Graphics>()._drawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(Engine::Use<Graphics>()._drawables, this);
}

}  // namespace engine
