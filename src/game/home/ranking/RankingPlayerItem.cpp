/*
 * Moves the content of the player's row between the row and a node above the list: OnScroll lifts
 * it, OnEndScroll sends it gliding back, and RestoreContent puts it back at once. No flag records
 * the lift; IsLifted tells it from the content's parent.
 */
#include "game/home/ranking/RankingPlayerItem.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/home/flags/AllFlagData.h"
#include "game/player/GameManager.h"

namespace {

constexpr float kLiftedScale = 1.05f;

}  // namespace

void RankingPlayerItem::Awake() {
    Listen(GameManager::OnFlagChange, &RankingPlayerItem::UpdateFlag);
}

void RankingPlayerItem::UpdateFlag() {
    if (!_flag || !GameManager::Instance) return;
    _flag->sprite = AllFlagData::OrShipped(_allFlag).GetFlagSprite(GameManager::Instance->userData.flagID);
}

void RankingPlayerItem::ChangeName(const std::string& name) {
    if (_nameText) _nameText->SetText(name);
}

bool RankingPlayerItem::IsLifted() const {
    return _content && _content->Parent() != &GetNode();
}

void RankingPlayerItem::OnScroll() {
    if (!_content) return;
    engine::Node* holder = GetNode().Parent();
    // Two levels up, so that the content is no longer under the node that holds the rows; without
    // such a node nothing moves.
    engine::Node* above = holder ? holder->Parent() : nullptr;
    if (!above) return;
    engine::Tween::KillAll(*_content);
    _content->SetParent(above, true);
    _content->SetLocalScale(kLiftedScale);
}

void RankingPlayerItem::OnEndScroll() {
    if (!_content) return;
    // Reparented at its present place, so that the tweens start from there; RestoreContent passes
    // false, as it sets the place itself.
    _content->SetParent(&GetNode(), true);
    engine::tween::Scale(*_content, 1, duration);
    if (auto* rect = _content->Get<engine::RectTransform>()) {
        engine::tween::AnchoredPosition(*rect, engine::Vec2(0), duration);
    } else {
        engine::tween::LocalMove(*_content, engine::Vec2(0), duration);
    }
}

void RankingPlayerItem::RestoreContent() {
    if (!_content) return;
    engine::Tween::KillAll(*_content);
    _content->SetParent(&GetNode(), false);
    if (auto* rect = _content->Get<engine::RectTransform>()) rect->SetAnchoredPosition(engine::Vec2(0));
    _content->SetLocalPosition(engine::Vec2(0));
    _content->SetLocalScale(1);
}
