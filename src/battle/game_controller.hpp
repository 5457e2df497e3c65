#pragma once
// The battle controller: the one component of the battle scene "Game" that runs a song. It loads
// the stage, spawns the notes into one falling container, reads touches, judges hits, keeps score
// and combo, slides the stage to the singer, and decides how the song ends. One file per concern:
//   game_controller.cpp         states, frame loop, start, pause and resume, note speed
//   game_controller_stage.cpp   stage loading, camera fit, fall distance
//   game_controller_notes.cpp   note spawning, pools, line tests, hit effects
//   game_controller_custom_song.cpp  notes made from a custom song's audio analysis
//   game_controller_input.cpp   touches, hit tests, judgement, score, receptors
//   game_controller_camera.cpp  camera focus, beat listeners
//   game_controller_flow.cpp    end of song, losing, revive, moves between songs, the way home
//   game_controller_debug.cpp   the debug keys of development runs
// Other parts reach it through `THIS`. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/audio_analysis.hpp"
#include "battle/battle_event.hpp"
#include "battle/game_state.hpp"
#include "battle/level_data.hpp"
#include "battle/map_data.hpp"
#include "battle/note_pool_size.hpp"
#include "battle/numbered_sounds.hpp"
#include "battle/onset_notes.hpp"
#include "battle/touch_state.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/template.hpp"
#include "foundation/object_pool.hpp"

namespace eng {
class Camera;
class SceneLoadOperation;
}  // namespace eng

namespace br {

class BoxBase;
class Character;
class GameUI;
class HealthBar;
class ImageAnimate;
class MusicController;
class Song;
class TextScoreBonusEffect;

class GameController : public eng::Component {
public:
    static constexpr float DISTANCE_PERFECT = 1.0f;
    static constexpr float DISTANCE_GOOD = 2.0f;
    static constexpr float DISTANCE_COOL = 4.0f;
    static constexpr int kLaneCount = 4;

    // The live controller; empty outside a battle.
    static inline eng::Ref<GameController> THIS;
    // Debug: misses and wrong taps cost no health.
    static inline bool notDie = false;
    // Development runs (--dev) only: the debug keys, on F-keys so that they never collide with
    // lane keys.
    static inline bool debugKeys = false;

    // State, time and speed.
    GameState gameState = PREPARING;
    bool isStarted = false;
    bool isAnimationDone = false;
    eng::RoutineHandle animationRoutine;
    std::function<void()> onSkipAnimation;
    float currentTimeMusic = 0.0f;
    int timeWaitBeforStart = 4;
    float playTime = 0.0f;
    float generateTime = 0.0f;
    float boxSpeed = 0.0f;
    float distanceMoving = 0.0f;
    float timeMoving = 1.0f;
    float gameSpeed = 1.0f;
    bool isDataSwap = false;
    // Set by the battle scene: a revive continues the song where it stopped (a 3 s count, then
    // notes and music together) instead of running the full start.
    bool isRevival = false;
    std::string songID = "tutorial";

    // Score and counters.
    int score = 0;
    int combo = 0;
    int missCount = 0;
    int perfectCount = 0;
    int boxCount = 0;
    int playerBoxPassCount = 0;
    int boxInScreenCount = 0;
    int boxPassCount = 0;
    // Hits by judgement, PERFECT first, and taps on the tap line that hit no note (for the result
    // line of command-line runs).
    std::array<int, 4> touchStateCounts{};
    int wrongTapCount = 0;
    // Why the battle could not go on, once EndWithError has ended it.
    std::string endError;

    // Notes and input.
    ObjectPool boxSquarePool;
    ObjectPool boxSquareLongPool;
    ObjectPool boxNumPool;
    ObjectPool touchEffectPool;
    // Found by a tag's text without making a string of it.
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view tag) const {
            return std::hash<std::string_view>{}(tag);
        }
    };
    std::unordered_map<std::string, ObjectPool, TagHash, std::equal_to<>> specialBoxPoolHash;
    std::vector<eng::Ref<eng::SceneObject>> touchingBoxes;
    eng::Ref<eng::SceneObject> lastRowBoxTransform;
    eng::Ref<BoxBase> lastBox;
    float lastPlayerNoteEndTime = -10.0f;
    bool opNoteSameWithPlayer = false;
    std::vector<eng::Ref<ImageAnimate>> listTouchEffect;
    // A custom song's notes: the onsets of this frame's window, the beats so far (both reused
    // from frame to frame), the end of the last window and the strength scale.
    std::vector<AudioAnalysis::Onset> onsets;
    std::vector<AudioAnalysis::Beat> beats;
    float lastAnalysisTime = 0.0f;
    OnsetStrengthScale onsetStrength;

    // Camera focus.
    eng::Ref<Character> focusedCharacter;
    float timeSinceFocus = 0.0f;
    float timeChangeFocus = 0.0f;
    bool isFocusLocked = false;
    float lastFocusChangeTime = 0.0f;
    bool isFocusOpponent = true;

    // Scene flow.
    std::shared_ptr<eng::SceneLoadOperation> loadOperation;

    // Scene references.
    eng::Ref<eng::SceneObject> boxsContainer;
    eng::Template boxSquarePrefab;
    eng::Template boxSquareLongPrefab;
    eng::Template touchEffectPrefab;
    // The battle's own judgement popup, for stages that bring none of their own.
    eng::Ref<TextScoreBonusEffect> textScoreBonusEffectDefault;
    std::vector<eng::Ref<eng::SceneObject>> defaulBoxPos;
    eng::Ref<eng::Camera> mainCamera;
    eng::Ref<eng::SceneObject> bottom1Transform;
    eng::Ref<eng::SceneObject> topTransform;
    eng::Template gDefaultTapArea;
    eng::Ref<eng::SceneObject> background;
    eng::Ref<HealthBar> healthBar;
    eng::Ref<GameUI> gameUI;
    eng::Ref<MusicController> musicController;
    eng::Ref<MapData> mapData;
    eng::Ref<eng::SceneObject> tTapArea;

    // Events for the tutorial: a player touch that began on a note, after its hit; a missed
    // player note or a wrong tap (always with no note).
    BattleEvent<BoxBase*> onTouchBox;
    BattleEvent<BoxBase*> onMissOrWrongTapBox;

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // States, start, pause and resume (game_controller.cpp).
    void startGame(int mode);
    // Whether a pause takes effect now: not once the song is over or lost, nor during the count
    // after a revive (the pause button then does nothing).
    bool CanPause() const;
    void PauseGame();
    void ResumeGame();
    void PauseTutorial();
    void ResumeTutorial();
    void resetSpeed();
    void ChangeSpeed(float speed);
    bool changeGameSpeed(float factor);
    float GetTrueSpeed() const;
    float GetSpeedRate() const;
    bool isPlaying() const { return gameState == PLAYING; }
    bool isPreparing() const { return gameState == PREPARING; }
    bool IsOpNoteSameWithPlayer() const { return opNoteSameWithPlayer; }
    void DebugSwapCharacter();
    void loadOldGame() {}

    // The debug shortcuts (game_controller_debug.cpp): F1 play or pause, F2 next song, F3
    // previous song, F4 replay, F5 swap sides, F6 end the song, F7 opponent notes in the
    // player's look. Each move preloads the next battle first.
    void HandleDebugKeys();

    // Stage loading (game_controller_stage.cpp).
    void initGame(std::shared_ptr<Song> song);
    void ScaleToCamera(float oldSize, float newSize);
    void CalculateDistanceMoving();

    // Notes (game_controller_notes.cpp).
    void GenerateNotes();
    // The notes of a custom song, made from its audio analysis (game_controller_custom_song.cpp).
    void GenerateNotesFromAudio();
    void SpawnNote(float startTime, int num, float length, float speed, float size, bool isPlayer,
                   int noteId, int indexInRow, bool show, std::string_view tag);
    eng::SceneObject* GetNoteObject(int num, float size, int noteId, std::string_view tag);
    eng::SceneObject* GetTaggedNoteObject(int num, float size, int noteId, std::string_view tag);
    // The lane of a note id (its remainder by 4, clamped to 0..3) and the lane's spawn position.
    int GetLanePosition(int noteId, eng::Vec3& position) const;
    void ResetBoxes(bool destroy);
    void countBoxInScreen() { ++boxInScreenCount; }
    void countBoxPass(bool isPlayer);
    bool isTriggerEnterTop(const BoxBase& box) const;
    bool isTriggerEnterBottom1(const BoxBase& box) const;
    bool isTriggerExitBottom1(const BoxBase& box) const;
    bool isTriggerPerfect(BoxBase& box);
    bool IsBoxTouchLine(const BoxBase& box) const;
    bool IsBoxOverLine(const BoxBase& box, float distance) const;
    bool IsPressLine(float height) const;
    void addTouchEffect(eng::Vec3 position, int lane);
    float TapLineY() const;
    // Fills the note and hit effect pools with what the chart has alive at once at the current
    // speed, so that play instantiates nothing (game_controller_note_pools.cpp).
    void PrepareNotePools();
    // The chart note's id after the stage's note mapping, which may also replace `tag` (the
    // note's tag without quotes).
    int MapNoteTag(int noteId, std::string& tag) const;
    // The chart note's tag without quotes into `tag`, and its id, both after the mapping.
    int ReadNoteTag(const GroupData& group, std::string& tag) const;
    // Fills the pool of each tag the stage has a note template for, as PrepareNotePools does the
    // plain pools, and gives every pooled note room for the chart's longest tag.
    void PrepareTaggedNotePools(const NoteTravel& travel);
    // Before a song starts: the note pools, the wrong tap's sounds, the effect sources and the
    // room of the HUD's texts (score line, combo, health, clock), so that play allocates nothing.
    void PrepareSongPlay();

    // Touches and judgement (game_controller_input.cpp).
    void HandleTouch();
    // Fills `out` (cleared first) with the notes a touch at `position` can reach, lowest first.
    void getBoxTouched(eng::Vec3 position, bool longNotesOnly, bool continuing,
                       std::vector<BoxBase*>& out) const;
    bool IsBoxInTouchArea(eng::Vec3 position, const BoxBase& box, bool isLongPool,
                          bool continuing) const;
    bool IsBoxInWideTouchArea(eng::Vec3 position, const BoxBase& box, bool isLongPool,
                              bool continuing) const;
    void OnBoxTouchBegin(BoxBase& box);
    void OnBoxHold(BoxBase& box);
    void OnBoxTouchEnd(BoxBase* box);
    void CheckWrongTap(float x, float y, const std::vector<BoxBase*>& collected);
    int GetLanePress(float x) const;
    void TruePressButton(bool isOpponent);
    void MissPressButton(int lane);
    void MissNote(int healthUnits);
    TouchState GetTouchState(const BoxBase& box) const;
    TouchState PlayBoxTouchedEffectText(const BoxBase& box);
    int GetScoreTouchedBonus(TouchState state) const;
    void updateScore(int total);
    float GetAccuracy() const;
    float GetPerfectPercent() const;
    int GetScoreBonusByGameSpeed() const;
    int GetScoreBonusBySpeed() const;
    void PlayTouchAnim(int lane);
    void StartLoopTouchAnim(int lane);
    void StopLoopTouchAnime(int lane);
    // Tells the touch input where the lanes' tap areas are on the screen.
    void UpdateLaneTapPositions();

    // Camera focus and beat listeners (game_controller_camera.cpp).
    void FocusCharacter(Character* character);
    void LockFocusCharacter();
    void UnlockFocusCharacter();
    void OnBoxReachLine(BoxBase& box);
    void AddTick(MapData& stage);
    void RemoveTick(MapData& stage);
    // Where the current focus slide is heading, in world space.
    eng::Vec3 FocusTarget() const { return focusTarget_; }

    // End of song, revive and scene flow (game_controller_flow.cpp).
    void EndSong();
    void PreGameOver();
    void gameOver();
    void Revival();
    void NextLevel();
    void PreviousLevel();
    void ReplayLevel();
    void StartLoadNextLevel();
    void ReloadScene();
    void GoToHome();
    // The battle cannot go on (its song's audio or stage cannot be loaded): the reason is logged
    // and shown in a toast, and the player goes back where they came from.
    void EndWithError(std::string reason);
    void _Replay();
    void replay();
    void SkipAnimation();
    eng::Routine RunAnimation(eng::SceneObject* object);
    void OnStartAnimationDone();
    void OnEndAnimationDone();
    void OnLoseAnimationDone();

    // Reached when the result panel opens ("complete"), when the game is over ("game_over"), when
    // the battle is left ("home") and when it cannot go on ("error", after `endError` is set); a
    // command-line run prints its result or error line from it.
    static inline std::function<void(GameController&, std::string_view outcome)> onBattleEnded;

private:
    eng::Routine StartGameCor(bool resume);
    eng::Routine WaitThenPlay(float delay, bool resume);
    eng::Routine LoadMapData(std::shared_ptr<Song> song);
    eng::Routine StartAnimationRoutine();
    eng::Routine EndAnimationRoutine(bool lose);
    eng::Routine LoadNextSceneCor();
    eng::Routine GoToHomeCor();
    // A new note of the template for `pool`, in use; a new hit effect.
    eng::SceneObject* MakeNote(const eng::Template& prefab, ObjectPool& pool);
    eng::SceneObject* MakeTouchEffect();
    // Tweens the background (with the stage) to a world position over the focus slide time.
    void SlideBackground(eng::Vec3 target, bool xOnly);
    // Tweens a receptor's local height; `then` runs when it arrives.
    void SlideReceptor(int lane, float height, std::function<void()> then);
    // Replaces a stage character by a loaded one in its place.
    void ReplaceCharacter(eng::Ref<Character>& slot, Character* loaded);

    std::shared_ptr<Song> song_;
    eng::RoutineHandle startRoutine_;
    eng::Vec3 focusTarget_{};
    bool sceneChangeStarted_ = false;
    // Reused every frame so the input pass allocates nothing.
    std::vector<BoxBase*> candidates_;
    std::vector<BoxBase*> collected_;
    std::string tagBuffer_;
    // A wrong tap's sounds.
    NumberedSounds missSounds_{"missnote", 3};
};

}  // namespace br
