#pragma once
// The custom-song converter of development runs: loads an audio file the author picked, analyses
// it into onsets and beats on a worker thread (the loading overlay shows how far it has got),
// hands clip and analysis to the level controller as the custom song, and enters the battle,
// which makes the song's notes from the analysis while it plays. Outside development runs its
// entry point does nothing. A file that does not decode, or in which no onset is heard, ends the
// flow with a toast and an error line. Main thread; the analysis itself runs on its own thread
// (on the calling thread in deterministic runs, so that they repeat frame for frame).
#include <functional>
#include <memory>
#include <string>

#include "battle/audio_analysis.hpp"
#include "engine/core/component.hpp"
#include "foundation/play_mode.hpp"
#include "platform/analysis/rhythm_analyzer.hpp"

namespace eng {
class AudioClip;
}

namespace br {

class RhythmDataConverter : public eng::Component {
public:
    // Development runs set this; the converter does nothing otherwise.
    static inline bool enabled = false;
    // The analysis's second argument: onsets at least 50 ms apart.
    static constexpr float kMinimumOnsetGap = 5.0f;

    // Called once the flow has ended: true when it reached the battle's scene load, false with
    // the reason when it stopped.
    std::function<void(bool entered, const std::string& reason)> onFinished;

    plat::RhythmAnalyzer analyzer;
    std::shared_ptr<const eng::AudioClip> clip;
    std::shared_ptr<AudioAnalysis> rhythmData;

    // Starts the whole flow on the audio file at `path` (development runs only).
    void StartLoadData(const std::string& path);
    // The readiness test of the analysis wait.
    bool IsAnalysisDone() const { return analyzer.IsDone(); }

    // The flow's steps, each a routine started on this component.
    eng::Routine WaitAFrame();
    eng::Routine LoadClip(std::string address,
                          std::function<void(std::shared_ptr<const eng::AudioClip>)> action);
    eng::Routine Analyse();
    eng::Routine LoadSceneRoutine(std::string name);
    eng::Routine EnterGame(PlayMode mode, bool isTryWeek);
    // What the character panel's next button does: enter the battle in free play.
    void Continue();
    void LoadGameScene();
    void OnGameAdResult(bool shown);
    void OnGameAdClosed();
    // The notice for an advert that is not there on the way into the game.
    void ShowNoAdsNotice();

private:
    eng::Routine Flow(std::string path);
    void Fail(const std::string& reason, const std::string& toast);

    bool sceneLoadStarted_ = false;
};

}  // namespace br
