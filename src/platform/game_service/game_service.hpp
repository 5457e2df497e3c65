#pragma once
// The platform's game service: signing the local player in. There is none on a desktop, so the
// answer there is always "not signed in". The answer arrives from a later Poll, which the frame
// loop calls once a frame. Main thread only.
#include <functional>
#include <memory>

#include "platform/callback_queue.hpp"

namespace plat {

enum class SignInResult { SignedIn, NotSignedIn };

class GameService {
public:
    using Callback = std::function<void(SignInResult)>;

    virtual ~GameService() = default;
    virtual void SignIn(Callback onAnswered) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void Poll() = 0;
};

// A desktop: no game service; every sign-in is answered NotSignedIn.
class DesktopGameService : public GameService {
public:
    void SignIn(Callback onAnswered) override;
    bool IsSignedIn() const override { return false; }
    void Poll() override { answers_.RunPending(); }

private:
    CallbackQueue answers_;
};

// The game service of tests: answers with the scripted result.
class FakeGameService : public GameService {
public:
    void SetAnswer(SignInResult answer) { answer_ = answer; }
    int SignInCount() const { return signIns_; }

    void SignIn(Callback onAnswered) override;
    bool IsSignedIn() const override { return signedIn_; }
    void Poll() override { answers_.RunPending(); }

private:
    CallbackQueue answers_;
    SignInResult answer_ = SignInResult::NotSignedIn;
    bool signedIn_ = false;
    int signIns_ = 0;
};

GameService& GameServices();
// Installs a game service (a test for its duration); returns the previous one.
std::unique_ptr<GameService> InstallGameService(std::unique_ptr<GameService> service);

}  // namespace plat
