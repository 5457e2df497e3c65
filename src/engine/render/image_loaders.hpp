#pragma once
// Resource loaders for images: eng::Texture and eng::Sprite (the whole image) from "path.png" or
// "path.jpg", and eng::SpriteAtlas from "path.xml" with its sheet "path.png". Decoding needs no
// renderer, so background loads decode on a worker thread. Register once on the main thread at
// start-up (the program and the test fixtures do), before the first load.
namespace eng {

void RegisterImageLoaders();

}  // namespace eng
