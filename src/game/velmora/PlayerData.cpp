/*
 * Turns a player profile into JSON and back through one field visitor, so both directions use the
 * same key strings. Writing copies each member into a JSON object. Reading starts from a
 * default-constructed profile, lets the reader overwrite the fields it finds, and hands the
 * profile out only if the reader reports no problem at the end.
 */
#include "game/velmora/PlayerData.h"

#include <nlohmann/json.hpp>

#include "game/velmora/NamedFields.h"

namespace Velmora {

// Both directions list the fields in one place, so that they cannot drift apart.
template <class Record, class Visit>
static void EachField(Record& data, Visit&& visit) {
    // These strings are the keys of stored profiles: after a rename, an old file no longer matches
    // and the field silently falls back to its default.
    visit("_playerId", data._playerId);
    visit("_currentSkinId", data._currentSkinId);
    visit("_currentWalkingId", data._currentWalkingId);
    visit("_currentRunningId", data._currentRunningId);
    visit("_currentCoin", data._currentCoin);
    visit("_currentDiamond", data._currentDiamond);
    visit("userName", data.userName);
    visit("isGuest", data.isGuest);
    visit("_musicVolumeSettings", data._musicVolumeSettings);
    visit("_soundFXVolumeSettings", data._soundFXVolumeSettings);
    visit("_qualitySettingsIndex", data._qualitySettingsIndex);
    visit("_joystickSettings", data._joystickSettings);
    visit("_isNotificationOn", data._isNotificationOn);
    visit("_isLiked", data._isLiked);
    visit("_isRated", data._isRated);
    visit("_highTravel", data._highTravel);
    visit("_hightCoinEarned", data._hightCoinEarned);
    visit("_highDiamondEarned", data._highDiamondEarned);
    visit("_purchasedWalkingAnims", data._purchasedWalkingAnims);
    visit("_purchasedRunningAnims", data._purchasedRunningAnims);
    visit("_purchasedCharacterSkin", data._purchasedCharacterSkin);
}

PlayerData PlayerData::ForAnotherPlayer() const {
    PlayerData copy = *this;
    // The identifier comes from a fresh default profile, so a player "p7" with 50 coins yields
    // "guest-01" with 50 coins.
    copy._playerId = PlayerData{}._playerId;
    return copy;
}

nlohmann::json PlayerData::ToJson() const {
    nlohmann::json fields = nlohmann::json::object();
    EachField(*this, [&](const char* name, const auto& value) { fields[name] = value; });
    return fields;
}

std::optional<PlayerData> PlayerData::FromJson(const nlohmann::json& fields) {
    PlayerData data;
    // One reader serves all the fields, so a single check after the visit covers them all.
    NamedFields read(fields);
    EachField(data, [&](const char* name, auto& value) { read.Read(name, value); });
    if (!read.Ok()) return std::nullopt;
    return data;
}

std::string PlayerData::ToString() const {
    return "player id: " + _playerId + "\nPlayer current skin ID: " + std::to_string(_currentSkinId);
}

}  // namespace Velmora
