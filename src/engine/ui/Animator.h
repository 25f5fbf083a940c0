#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {

/// Plays one of several named animations; a trigger starts the one of its name from the beginning.
/// The first one added plays until then.
class Animator : public Component {
public:
    /// Sets the look for that many seconds into the animation. It runs every frame.
    using Pose = std::function<void(float seconds)>;

    void AddState(std::string trigger, Pose pose);
    /// An unknown trigger changes nothing.
    void SetTrigger(const std::string& trigger);
    const std::string& CurrentState() const { return _current; }

private:
    void Update() override;

    std::map<std::string, Pose> _states;
    std::string _current;
    float _time = 0;
};

}  // namespace engine
