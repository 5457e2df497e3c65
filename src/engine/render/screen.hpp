#pragma once
// The screen the game draws on: its size in pixels, the safe area (the part that no notch or
// rounded corner covers) and its orientation. The program writes the display's values at the start
// of every frame; tests and headless tools set them by hand. UI canvases and cameras read them.
// Main thread only.
#include "engine/core/math.hpp"

namespace eng {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // In pixels, measured from the bottom-left corner of the screen. The whole screen unless a
    // safe area was set.
    static Rect SafeArea();
    // Follows the shape of the screen unless an orientation was set.
    static ScreenOrientation Orientation();
    // Phones and tablets; false on a desktop. Tests set it to run the device paths.
    static bool IsMobilePlatform();

    static void SetSize(int width, int height);
    static void SetSafeArea(Rect pixels);
    static void SetOrientation(ScreenOrientation orientation);
    static void SetMobilePlatform(bool mobile);
    // Back to a 540 x 960 desktop screen with nothing set.
    static void Reset();
};

}  // namespace eng
