/*
 * Gives the scene names one spelling for all who include it.
 */
#pragma once

inline constexpr char kBootScene[] = "Boot";
inline constexpr char kHomeScene[] = "Home";
inline constexpr char kGameScene[] = "Game";
