/*
 * Passes both answers on to the home controller; without one they do nothing.
 */
#include "game/home/NewGamePopup.h"

#include "game/home/HomeController.h"

void NewGamePopup::OnNewGame() {
    if (HomeController::Instance) HomeController::Instance->NewGame();
}

void NewGamePopup::ContinueGame() {
    if (HomeController::Instance) HomeController::Instance->ContinueGame();
}
