/*
 * Keeps the screen's values in one shared state that the setters write and the getters read. Safe
 * area and orientation are optional: until they are set, they are worked out from the current
 * size.
 */
#include "engine/render/screen.hpp"

#include <optional>

namespace eng {
namespace {

struct ScreenState {
    int width = 540;
    int height = 960;
    std::optional<Rect> safeArea;
    std::optional<ScreenOrientation> orientation;
    bool mobile = false;
};

// Built on first use, so it is ready whichever caller comes first.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

Rect Screen::SafeArea() {
    const ScreenState& s = State();
    // Once set, the safe area no longer follows SetSize; only Reset clears it.
    return s.safeArea.value_or(
        Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
}

ScreenOrientation Screen::Orientation() {
    const ScreenState& s = State();
    if (s.orientation) return *s.orientation;
    // A square screen counts as portrait.
    return s.width > s.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

bool Screen::IsMobilePlatform() {
    return State().mobile;
}

void Screen::SetSize(int width, int height) {
    ScreenState& s = State();
    // Negative sizes become 0.
    s.width = width < 0 ? 0 : width;
    s.height = height < 0 ? 0 : height;
}

void Screen::SetSafeArea(Rect pixels) {
    State().safeArea = pixels;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}

void Screen::SetMobilePlatform(bool mobile) {
    State().mobile = mobile;
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace eng
