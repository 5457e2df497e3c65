// The templates of the toast and of the exit popup.
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "screens/exit_game_popup.hpp"
#include "screens/toast.hpp"
#include "screens/ui_build.hpp"
#include "screens/widget_templates.hpp"

namespace br {
namespace {

using ui_build::Place;
namespace look = widget_look;

// A panel behind a one-line label; the toast fits the panel to the label once it is laid out.
void BuildToast(eng::SceneObject& root) {
    ui_build::PlaceRect(root, Place::Centered({300, 60}));
    root.AddComponent<eng::ui::Image>()->SetColor(look::kPanel);
    ui_build::LabelStyle style;
    style.fontSize = 28;
    style.wrap = eng::ui::TextWrap::Overflow;
    Place inside = Place::Fill();
    inside.size = {-Toast::kPadding, -Toast::kPadding};
    ui_build::AddLabel(root, "Text", inside, "", style);
    root.AddComponent<Toast>();
}

// A dimmed screen that takes every press, with the question and the two answers on a panel.
void BuildExitGamePopup(eng::SceneObject& root) {
    ui_build::MakeCanvas(root, look::kExitPopupOrder);
    eng::ui::Image& dim = ui_build::AddPanel(root, "gShow", Place::Fill(), look::kDim);
    eng::ui::Image& panel =
        ui_build::AddPanel(dim.Owner(), "Panel", Place::Centered({520, 300}), look::kPanel);
    ui_build::LabelStyle style;
    style.fontSize = 36;
    ui_build::AddLabel(panel.Owner(), "Question", Place::Centered({480, 80}, {0, 70}),
                       "Leave the game?", style);
    eng::ui::Button& yes = ui_build::AddButton(
        panel.Owner(), "BtnYes", Place::Centered({200, 80}, {-115, -60}), look::kBerry, "Yes");
    eng::ui::Button& no = ui_build::AddButton(
        panel.Owner(), "BtnNo", Place::Centered({200, 80}, {115, -60}), look::kMint, "No");
    dim.Owner().SetActive(false);
    auto* popup = root.AddComponent<ExitGamePopup>();
    popup->gShow = &dim.Owner();
    popup->btnYes = &yes;
    popup->btnNo = &no;
}

}  // namespace

void RegisterMessageTemplates() {
    eng::TemplateLibrary::Register({Toast::kTemplateName, BuildToast});
    eng::TemplateLibrary::Register({ExitGamePopup::kTemplateName, BuildExitGamePopup});
}

}  // namespace br
