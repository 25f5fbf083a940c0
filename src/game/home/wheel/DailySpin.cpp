/*
 * Picks the winning slot by weight before the wheel moves, so the turning only shows a result
 * already drawn. DoDailySpin draws the slot, calls its Owe and starts SpinTheWheel, which calls
 * the slot's OnCollect once the wheel has stopped. A running spin and an owed prize both block
 * another spin.
 */
#include "game/home/wheel/DailySpin.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/sound/SoundFXManager.h"

void DailySpin::Awake() {
    isSpinning = false;
    // Whole degrees, as the wheel's artwork is laid out.
    anglePerItem = prize.empty() ? 0.f : float(360 / int(prize.size()));  // NOLINT(bugprone-integer-division)
    for (int i = 0; i < int(prize.size()); ++i) {
        if (prize[i]) prize[i]->index = i;
    }
}

void DailySpin::OnEnable() {
    if (sellectFrame) sellectFrame->SetActive(false);
}

int DailySpin::GetRandomItemIndex() const {
    float total = 0;
    for (const auto& slot : prize) total += slot ? slot->rate : 0;
    // Both ends included: a draw of exactly the total falls to slot 0.
    const float r = std::min(total, engine::Random::Range(0.f, std::nextafter(total, total + 1)));
    // Each slot covers a stretch as long as its rate: with rates 10, 30 and 60, slot 1 runs from
    // 10 up to 40, so a draw of 35 picks it.
    float sum = 0;
    for (const auto& slot : prize) {
        if (!slot) continue;
        if (sum <= r && r < sum + slot->rate) return slot->index;
        sum += slot->rate;
    }
    return 0;
}

bool DailySpin::HasUnclaimedPrize() const {
    for (const auto& slot : prize) {
        if (slot && slot->owed) return true;
    }
    return false;
}

void DailySpin::DoDailySpin() {
    if (isSpinning || prize.empty() || HasUnclaimedPrize()) return;
    isSpinning = true;
    randomTime = engine::Random::Range(3, 7);
    itemNumber = GetRandomItemIndex();
    if (prize[itemNumber]) prize[itemNumber]->Owe();
    // With minTime 2 and 4 turns this is 2 + 5 * 4 = 22 clock units, or 11 seconds at speed 2. For
    // slot 3 of 8 the angle below is 45 * 3 + 360 * 4 = 1575, which rests at 135.
    const float time = minTime + 5.f * randomTime;
    const float maxAngle = anglePerItem * itemNumber + 360.f * randomTime;
    StartRoutine(SpinTheWheel(time, maxAngle));
}

engine::Routine DailySpin::SpinTheWheel(float time, float maxAngle) {
    if (sellectFrame) sellectFrame->SetActive(false);
    float timer = 0;
    // Brings the angle into the range from 0 up to 360, so -90 becomes 270; a single remainder
    // would keep the minus sign.
    const float start = std::fmod(std::fmod(GetNode().LocalRotation(), 360.f) + 360.f, 360.f);
    const float delta = maxAngle - start;
    const engine::Ease curve = animationCurves.empty()
                                   ? engine::Ease::OutQuad
                                   : animationCurves[engine::Random::Range(0, int(animationCurves.size()))];
    // The pegs knock on the pointer as the wheel starts and again at each whole turn, so that the
    // knocking thins out as the wheel slows down.
    Sfx::Play("sfx_spin_slot");
    int turns = 0;
    while (timer < time) {
        const float turned = delta * engine::Evaluate(curve, timer / time);
        GetNode().SetLocalRotation(start + turned);
        if (int(turned / 360) > turns) {
            turns = int(turned / 360);
            Sfx::Play("sfx_spin_slot");
        }
        timer += speed * engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // The loop ends without drawing the curve's end, so the exact resting angle is set here.
    GetNode().SetLocalRotation(maxAngle);
    // isSpinning is still set while OnSpinDone and OnCollect run, so a DoDailySpin called from
    // either does nothing.
    OnSpinDone();
    SpinDailyItem* won = prize[itemNumber].Get();
    if (won) won->OnCollect();
    if (sellectFrame) sellectFrame->SetActive(true);
    if (won) engine::Log::Info("{}", won->GetNode().name);
    isSpinning = false;
}

void DailySpin::UpdatePrice() {
    for (auto& slot : prize) {
        if (slot) slot->Initialize();
    }
}
