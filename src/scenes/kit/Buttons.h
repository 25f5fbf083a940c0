#pragma once

#include "engine/ui/Button.h"
#include "scenes/kit/Widgets.h"

namespace scenes {

/// What a button does, and the name by which tests and tools find it.
struct Action {
    std::string name;
    engine::Callback<> run;
    bool clicks = true;  ///< The button clicks when pressed; see `Quiet`.
};

/// For a control whose operation chooses its own sound (a purchase, a selection, a refusal) or
/// none at all: the button adds no click of its own, so that one press makes one sound.
Action Quiet(Action action);

/// `ACTION(home, HomeController, NewGame)` calls that operation and is named "HomeController.NewGame".
/// Further arguments are handed to the operation. The test library has a macro of this name too;
/// where both are seen, the game's is the one meant.
#ifdef ACTION
#undef ACTION
#endif
#define ACTION(target, Class, Operation, ...)                                                          \
    (::scenes::Action{#Class "." #Operation, {&(target), [=, self_ = static_cast<Class*>(&(target))] { \
                                                  self_->Operation(__VA_ARGS__);                       \
                                              }}})

struct StyledButton {
    engine::Node& node;
    engine::Button& button;
    engine::Image& face;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> icon;
};

/// Makes any rectangle a button that sinks and clicks.
engine::Button& MakeButton(engine::Node& node, Action action);
/// A wide button with a label and, if `icon` names one, a picture before it.
StyledButton AddButton(engine::Node& parent, Tone tone, std::string label, const Place& place, Action action,
                       std::string_view icon = {});
StyledButton AddRoundButton(engine::Node& parent, Tone tone, std::string_view icon, const Place& place,
                            Action action);

}  // namespace scenes
