// The templates of the loading overlays and of the first scene's loading screen.
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "screens/alpha_loading.hpp"
#include "screens/loading_screen.hpp"
#include "screens/scene_loading.hpp"
#include "screens/ui_build.hpp"
#include "screens/widget_templates.hpp"

namespace br {
namespace {

using ui_build::Place;
namespace look = widget_look;

// A full-screen ink background that starts transparent, and the percentage in the middle.
void BuildAlphaLoading(eng::SceneObject& root) {
    ui_build::MakeCanvas(root, look::kAlphaLoadingOrder);
    eng::Color clear = look::kInk;
    clear.a = 0;
    eng::ui::Image& bg = ui_build::AddPanel(root, "bg", Place::Fill(), clear);
    ui_build::LabelStyle style;
    style.fontSize = 40;
    eng::ui::Text& label =
        ui_build::AddLabel(root, "LoadingText", Place::Centered({560, 80}), "0%", style);
    auto* overlay = root.AddComponent<AlphaLoading>();
    overlay->bg = &bg;
    overlay->loadingText = &label;
}

// A background and a content panel (a caption over the percentage), switched together.
void BuildSceneLoading(eng::SceneObject& root) {
    ui_build::MakeCanvas(root, look::kSceneLoadingOrder);
    eng::ui::Image& bg = ui_build::AddPanel(root, "bg", Place::Fill(), look::kInk);
    eng::SceneObject& content = ui_build::AddRect(root, "content", Place::Fill());
    ui_build::LabelStyle style;
    style.fontSize = 40;
    ui_build::AddLabel(content, "Caption", Place::Centered({560, 80}, {0, 60}), "Loading", style);
    eng::ui::Text& label = ui_build::AddLabel(content, "LoadingText",
                                              Place::Centered({560, 80}, {0, -20}), "0%", style);
    auto* overlay = root.AddComponent<SceneLoading>();
    overlay->bg = &bg.Owner();
    overlay->content = &content;
    overlay->loadingText = &label;
}

// The game's name over a progress bar whose fill grows from its left end, with the percentage
// (or the network request) above the bar.
void BuildLoadingScreen(eng::SceneObject& root) {
    ui_build::MakeCanvas(root, look::kScreenOrder);
    ui_build::AddPanel(root, "Background", Place::Fill(), look::kInk);
    ui_build::LabelStyle title;
    title.fontSize = 72;
    ui_build::AddLabel(root, "Title", Place::Centered({600, 120}, {0, 160}), "Beat Rival", title);

    auto* screen = root.AddComponent<LoadingScreen>();
    eng::ui::Image& track = ui_build::AddPanel(
        root, "Bar", Place::Centered({screen->maxFillWidth, 28}, {0, -300}), look::kTrack);
    Place fillPlace{{0, 0.5f}, {0, 0.5f}, {}, {screen->minFillWidth, 28}, {0, 0.5f}};
    eng::ui::Image& fill = ui_build::AddPanel(track.Owner(), "Fill", fillPlace, look::kViolet);
    ui_build::LabelStyle percent;
    percent.fontSize = 30;
    eng::ui::Text& label =
        ui_build::AddLabel(root, "Percent", Place::Centered({620, 60}, {0, -250}), "0%", percent);
    screen->fill = &fill;
    screen->percentText = &label;
}

}  // namespace

void RegisterLoadingTemplates() {
    eng::TemplateLibrary::Register({AlphaLoading::kTemplateName, BuildAlphaLoading});
    eng::TemplateLibrary::Register({SceneLoading::kTemplateName, BuildSceneLoading});
    eng::TemplateLibrary::Register({LoadingScreen::kTemplateName, BuildLoadingScreen});
}

}  // namespace br
