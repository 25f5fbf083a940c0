/*
 * Compares text without case, words the network state, and offers two coroutines: a delayed call
 * and a growing scale.
 */
#include "game/foundation/GameUtils.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Time.h"
#include "game/foundation/GameTool.h"

namespace Velmora::GameUtils {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different lengths are unequal. The characters are taken as unsigned because
    // `std::tolower` is undefined for negative values.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string GetRuntimeInternetStatus() {
    return GameTool::InternetAvailable() ? "ReachableInternet" : "NoInternet";
}

engine::Routine ExcuteFunctionIE(FunctionType function, float time) {
    co_await engine::Seconds(time);
    function();
}

engine::Routine ScaleInAnim(engine::Ref<engine::Node> node) {
    constexpr float kGrowthPerSecond = 5;
    if (!node) co_return;
    const engine::Vec2 target = node->LocalScale();
    node->SetLocalScale(0);
    while (glm::length(node->LocalScale()) < glm::length(target)) {
        node->SetLocalScale(node->LocalScale() + kGrowthPerSecond * engine::Time::UnscaledDeltaTime());
        co_await engine::EndOfFrame();
        // The node may have been destroyed during the wait.
        if (!node) co_return;
    }
    // Trims the overshoot of the last step and restores unequal axes, since both grew by the same
    // amount.
    node->SetLocalScale(target);
}

}  // namespace Velmora::GameUtils
