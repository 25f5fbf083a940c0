#pragma once

#include "game/home/ranking/RankingItem.h"

/// The player's own row. It follows the player's flag, and while the leaderboard scrolls to it, its
/// content floats above the list and then settles back into the row.
class RankingPlayerItem : public RankingItem {
public:
    float duration = 0.25f;  ///< Of the settling.

    void UpdateFlag();
    void ChangeName(const std::string& name);
    /// Lifts the content out of the row, keeping its place on screen, a little enlarged.
    void OnScroll();
    /// Puts it back under the row and lets it glide into place.
    void OnEndScroll();
    /// The same at once, for a popup that closes meanwhile.
    void RestoreContent();
    engine::Ref<engine::Node> GetContent() const { return _content; }
    bool IsLifted() const;

private:
    void Awake() override;
};
