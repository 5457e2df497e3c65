#include "battle/content/video_template.hpp"

#include "battle/content/content_art.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/video/video_player.hpp"
#include "screens/parallax_background.hpp"

namespace br::content {

eng::SceneObject* BuildVideoObject(eng::SceneObject& root, std::string name,
                                   const StageVideo& video, bool loop) {
    // Half the height up: the player's sprite is pivoted at its centre.
    eng::SceneObject* object = Child(
        root, std::move(name), {video.position.x, video.position.y + video.size.y * 0.5f, 0.0f});
    Draw(*object, nullptr, video.sortingOrder);
    auto* player = object->AddComponent<eng::VideoPlayer>();
    // A video that is not among the assets keeps its resource path: the player then reports it,
    // once, when it is asked to play, and plays nothing.
    const auto found = eng::Resources::TryLoad<eng::VideoFile>(video.file);
    player->file = found ? found->path : std::filesystem::path(video.file);
    player->size = video.size;
    player->isLooping = loop;
    // Like a layer, it keeps `parallax` of the camera's moves (the battle moves the backdrop).
    if (video.parallax != 1.0f)
        object->AddComponent<ParallaxBackground>()->parallaxEffectMultiplier =
            video.parallax - 1.0f;
    return object;
}

}  // namespace br::content
