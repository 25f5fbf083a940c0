/*
 * Shows or hides a page through its canvas group and then rebuilds its layouts. The node itself
 * stays active, so a hidden page is merely transparent.
 */
#include "game/home/HomeTabContent.h"

void HomeTabContent::Open() {
    EnableCanvas();
    UpdateDisplay();
}

void HomeTabContent::Close() {
    DisableCanvas();
    UpdateDisplay();
}

void HomeTabContent::EnableCanvas() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
    canvasGroup->interactable = true;
}

void HomeTabContent::DisableCanvas() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    // Transparency alone would not stop the group from catching touches, so both input flags go
    // off as well.
    canvasGroup->blocksRaycasts = false;
    canvasGroup->interactable = false;
}

void HomeTabContent::UpdateDisplay() {
    for (auto& group : layoutGroups) {
        if (!group) continue;
        group->Rebuild();
        if (isHorizontal) continue;
        // A vertical page is switched off and on, so that it is rebuilt at once.
        group->SetEnabled(false);
        group->SetEnabled(true);
    }
}
