/*
 * Guards quitting for as long as the component lives and turns a request to close into a question
 * at the gate.
 */
#include "parents/KioskGuard.h"

#include "parents/ParentsGate.h"
#include "platform/Input.h"
#include "platform/Log.h"

void KioskGuard::Awake() {
    platform::Input::setQuitGuarded(true);
}

void KioskGuard::OnDestroy() {
    platform::Input::setQuitGuarded(false);
}

void KioskGuard::Update() {
    if (!platform::Input::closeAsked()) return;
    ParentsGate* gate = ParentsGate::find();
    if (!gate) {
        // Without a gate there is nothing to keep the window shut with.
        platform::Log::warning("Kiosk: there is no grown-ups' gate; the game closes");
        platform::Input::requestQuit();
        return;
    }
    // A request made while the gate is already open is dropped; asking again would replace its
    // question and the action waiting on it.
    if (gate->open()) return;
    platform::Log::info("Kiosk: closing the game asks the grown-ups' gate");
    gate->Ask([] {
        platform::Log::info("Kiosk: the gate was passed; the game closes");
        platform::Input::requestQuit();
    });
}
