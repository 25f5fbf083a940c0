#pragma once

#include "game/home/wheel/WheelData.h"

/// The wheel's prize in the save store ("SpinPrizeOwed"), from the frame in which the wheel picks it
/// until the player takes it. A run that ends in between, by a kill or otherwise, leaves it there,
/// and the next start pays it plainly.
namespace OwedPrize {

void Save(WheelData::Type type, int count);
void Delete();
/// Straight into the record: a bomb, a rainbow, a dice or coins.
void Grant(WheelData::Type type, int count);
/// Pays and forgets a prize that an earlier run left owed.
void PayLeftOver();

}  // namespace OwedPrize
