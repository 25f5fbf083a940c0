/*
 * Passes click events to FirebaseManager while a catalogue instance exists.
 */
#include "game/services/EventTracking.h"

#include "game/services/FirebaseManager.h"

void EventTracking::Send(const std::string& eventName) {
    if (Instance) FirebaseManager::SendNormalEvent(eventName);
}
