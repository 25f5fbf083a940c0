#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

/// Changes the scene behind a fade. Input is blocked until the fade has lifted, and a request made
/// meanwhile, to this or any other transition, is ignored. The fade outlives this component.
class SceneTransition : public Component {
public:
    std::string scene;
    float duration = 0.5f;  ///< Out and in together.
    Color color = Color::Hex(0x22304F);

    /// Goes to `scene`.
    void PerformTransition();
    /// Loads the active scene anew.
    void ReloadScene();
    static bool IsRunning();

private:
    void GoTo(const std::string& sceneName);
};

}  // namespace engine
