/*
 * Queues sign-in answers, so that the callback runs from Poll and not inside SignIn, and hands out
 * the installed game service.
 */
#include "platform/game_service/game_service.hpp"

#include "platform/service_slot.hpp"

namespace plat {

void DesktopGameService::SignIn(Callback onAnswered) {
    answers_.Post([done = std::move(onAnswered)] {
        if (done) done(SignInResult::NotSignedIn);
    });
}

void FakeGameService::SignIn(Callback onAnswered) {
    ++signIns_;
    answers_.Post([this, done = std::move(onAnswered)] {
        // Reads the scripted result on delivery, so a SetAnswer between SignIn and Poll still
        // counts.
        signedIn_ = answer_ == SignInResult::SignedIn;
        if (done) done(answer_);
    });
}

GameService& GameServices() {
    return SlotOf<GameService, DesktopGameService>().Get();
}

std::unique_ptr<GameService> InstallGameService(std::unique_ptr<GameService> service) {
    return SlotOf<GameService, DesktopGameService>().Install(std::move(service));
}

}  // namespace plat
