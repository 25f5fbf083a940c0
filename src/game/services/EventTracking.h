/*
 * Gives each tracked click its own static method, so that screens name a method and not an event
 * string. Every method ends in the private Send, which needs a live instance and then hands the
 * name to FirebaseManager, where readiness is checked. The events carry no parameters; what
 * varies, such as a theme, becomes part of the name.
 */
#pragma once

#include <string>

#include "game/foundation/Singleton.h"

/// The catalogue of the screens' click events. Each is safe to call at any time: it is skipped while
/// there is no catalogue, and dropped until the analytics service is ready.
class EventTracking : public Velmora::Singleton<EventTracking> {
public:
    static void Onclick_game_item_bomb() { Send("click_game_item_bomb"); }
    static void Onclick_game_item_rainbow() { Send("click_game_item_rainbow"); }
    static void Onclick_game_item_detroy() { Send("click_game_item_detroy"); }
    static void Onclick_game_Gameover_Replay() { Send("click_game_Gameover_Replay"); }
    static void Onclick_game_Gameover_Home() { Send("click_game_Gameover_Home"); }
    static void OnClick_game_Gameover_FirstHome() { Send("click_game_Gameover_FirstHome"); }
    static void Onclick_game_Gameover_Continue() { Send("click_game_Gameover_Continue"); }
    static void Onclick_game_SecondChange_bomb() { Send("click_game_SecondChange_bomb"); }
    static void Onclick_game_SecondChange_rainbow() { Send("click_game_SecondChange_rainbow"); }
    static void Onclick_game_SecondChange_destroy() { Send("click_game_SecondChange_destroy"); }
    // The sent name is a literal of its own and may differ from the method's in letter case, as
    // here. Renaming a method leaves the event as it is, while changing the literal starts a
    // different event.
    static void Onclick_game_btn_Pause() { Send("click_game_btn_pause"); }
    static void OnClick_game_pause_replay() { Send("click_game_pause_replay"); }
    static void OnClick_game_pause_home() { Send("click_game_pause_home"); }
    static void Onclick_game_btn_share() { Send("click_game_btn_share"); }

    static void OnClick_Home_Ranking() { Send("Click_Home_Ranking"); }
    static void OnClick_Home_Store() { Send("Click_Home_Store"); }
    static void Onclick_game_btn_Spin() { Send("click_game_btn_Spin"); }
    static void Onclick_game_btn_Dailyreward() { Send("click_game_btn_Dailyreward"); }
    static void Onclick_game_Newgame() { Send("click_game_Newgame"); }
    static void Onclick_game_Continue() { Send("click_game_Continue"); }
    static void Onclick_Spin_reward() { Send("click_Spin_reward"); }
    static void Onclick_Daily_reward() { Send("click_Daily_reward"); }
    // A theme called "Forest" is sent as "click_shop_Object_Forest", so each theme counts as a
    // separate event.
    static void Onclick_shop_Object_x(const std::string& themeName) {
        Send("click_shop_Object_" + themeName);
    }
    static void Onclick_shop_Special_y(const std::string& itemName) {
        Send("click_shop_Special_" + itemName);
    }

private:
    // Defined in the source file, which keeps FirebaseManager out of this header.
    static void Send(const std::string& eventName);
};
