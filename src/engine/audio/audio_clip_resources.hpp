#pragma once
// Audio clips as resources: Resources::Load<AudioClip>("Audio/confirmMenu") finds
// Audio/confirmMenu with the extension .mp3, .ogg, .wav or .flac under the asset roots and decodes
// it at its own rate, at once or (LoadAsync) on a worker thread. The audio system registers
// this when it starts. Main thread.
namespace eng {

void RegisterAudioClipResources();

}  // namespace eng
