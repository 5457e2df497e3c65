#pragma once
// Application services: opening a link in the player's browser, asking the program to quit,
// the application id, the platform's name and the target frame rate. Main thread only; the
// frame loop reads IsQuitRequested and TargetFrameRate each frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class AppServices {
public:
    virtual ~AppServices() = default;

    // Opens an http or https link; anything else is refused with a log line. False when refused
    // or when no browser could be started.
    virtual bool OpenURL(std::string_view url) = 0;
    virtual void Quit() = 0;
    virtual bool IsQuitRequested() const = 0;
    virtual std::string ApplicationId() const = 0;
    // "desktop" on a desktop.
    virtual std::string_view PlatformName() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int TargetFrameRate() const = 0;
};

// Starts the browser for a checked link; false when it could not.
using LinkOpener = std::function<bool(const std::string& url)>;

// The services of a desktop: links through SDL (never through a shell; each one logged without
// its credentials or query), the id from the operator's settings, a quit flag the frame loop
// reads.
class DesktopAppServices : public AppServices {
public:
    static constexpr int kDefaultFrameRate = 60;

    explicit DesktopAppServices(std::string applicationId = {}, LinkOpener opener = OpenWithSdl);

    static bool OpenWithSdl(const std::string& url);
    // The opener of headless runs, which have nobody to show a browser to.
    static bool LogOnly(const std::string& url);

    bool OpenURL(std::string_view url) override;
    void Quit() override { quitRequested_ = true; }
    bool IsQuitRequested() const override { return quitRequested_; }
    std::string ApplicationId() const override { return applicationId_; }
    std::string_view PlatformName() const override { return "desktop"; }
    void SetTargetFrameRate(int framesPerSecond) override;
    int TargetFrameRate() const override { return frameRate_; }

private:
    std::string applicationId_;
    LinkOpener opener_;
    int frameRate_ = kDefaultFrameRate;
    bool quitRequested_ = false;
};

// The services of tests: links are checked as on a desktop and recorded instead of opened; the
// platform's name can be set to try another platform's path.
class FakeAppServices : public DesktopAppServices {
public:
    explicit FakeAppServices(std::string applicationId = "test.app");

    const std::vector<std::string>& OpenedLinks() const { return opened_; }
    void SetPlatformName(std::string name) { platformName_ = std::move(name); }
    std::string_view PlatformName() const override { return platformName_; }

private:
    std::vector<std::string> opened_;
    std::string platformName_ = "desktop";
};

// The services the game uses: desktop ones without an application id until the program
// installs its own.
AppServices& App();
// Installs services (the program at start-up, a test for its duration); returns the previous ones.
std::unique_ptr<AppServices> InstallApp(std::unique_ptr<AppServices> services);

}  // namespace plat
