/*
 * Attaches an observer to a session entity, then sets the session's state, which reaches the
 * observer's hook as a notification.
 */
#include <RuzizuVE/VeredeCommonTypes.h>
#include <iostream>

using namespace RuzizuVE;

struct Watcher : SessionStatus::Notifiee {
    void onSessionState() override {
        // notifier() is untyped; the cast holds because main attaches this watcher to a
        // SessionStatus.
        auto session = static_cast<SessionStatus const*>(notifier());
        std::cout << "heard " << session->sessionState() << "\n";
    }
};

int main() {
    auto session = sessionStatusFactory(Qor::Name("vi-session"));
    auto watcher = Qor::newCounted<Watcher>();
    watcher->isRegisteredNotifieeIs(true);  // needed too: notifierIs() alone hears nothing
    // Attached before the first state change, so that the hook hears it.
    watcher->notifierIs(session);
    session->sessionStateIs(stateConnected);
    session->sessionStateIs(stateConnected);  // the same value: nobody hears it
    std::cout << session->name() << " is " << session->sessionState() << "\n";
}
