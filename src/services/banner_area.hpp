#pragma once
// The layout component that keeps a screen's bottom elements clear of the advert banner. So far
// only the ratio it lays out by, which the advertising manager writes: the banner's height over
// its width in pixels, 0 while no banner is shown. Main thread only.
#include "engine/core/component.hpp"

namespace br {

class BannerArea : public eng::Component {
public:
    static inline float heightDevideWidth = 0;
};

}  // namespace br
