#pragma once
// The rating popup: asks whether the player likes the game and leads a player who does to the
// store page, in steps that each set the question and both buttons' captions and actions. Once the
// player chose to rate ("Rated" is 1) RandomShow never shows it again. It slides in and out as a
// Popup. Opening the store page goes through the platform's link opener; the store's own review
// prompt is another matter (it only logs on a desktop). Main thread only.
#include <functional>
#include <string_view>

#include "engine/core/handle.hpp"
#include "screens/popup.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

namespace br {

class RatePopup : public Popup {
public:
    static constexpr const char* kRatedKey = "Rated";
    static constexpr int randomShowRange = 3;
    static constexpr const char* enjoy =
        "Bạn yêu quí có thích trò chơi này hay cần thêm bài hát không?";
    static constexpr const char* like = "Hãy bình luận trên trang ứng dụng giúp mình nhé?";
    static constexpr const char* dont_like = "Méo thích thì thôi :))";

    eng::Ref<eng::ui::Text> status;
    eng::Ref<eng::ui::Button> btnYes;
    eng::Ref<eng::ui::Button> btnNo;

    void Start() override;

    // With one chance in randomShowRange, unless the player already chose to rate: the question,
    // slid in.
    void RandomShow();
    void ShowLikeQuestion();
    void ShowLike();
    void showUnlike();
    void RateNow();
    void RemindLater();
    void NotRate();

private:
    // Sets the captions, the status and one action per button.
    void SetStep(std::string_view yes, std::string_view no, std::string_view text,
                 void (RatePopup::*onYes)(), void (RatePopup::*onNo)());
};

// Builds the popup (hidden, below the screen) on a screen; its controls are the screen's to bind.
RatePopup& AddRatePopup(eng::SceneObject& screen);

}  // namespace br
