/*
 * Builds the stage a song is played on and fits the rest of the battle to it. initGame keeps the
 * song and starts LoadMapData, a routine that picks a stage template, instantiates it under the
 * background, then sets up music, characters, note skin, tap area, health bar and camera. It spans
 * frames, waiting for assets to decode and for the stage's mod loader if there is one. Later steps
 * read what earlier ones set: characters change only once the stage exists, and the tap area must
 * be in place before ScaleToCamera moves it and CalculateDistanceMoving measures to it.
 */
#include <algorithm>

#include "battle/all_mod_loader.hpp"
#include "battle/character.hpp"
#include "battle/event_handler.hpp"
#include "battle/game_controller.hpp"
#include "battle/health_bar.hpp"
#include "battle/level_choices.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/note_theme_data.hpp"
#include "battle/test_map.hpp"
#include "battle/text_score_bonus_effect.hpp"
#include "battle/tutorial_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture_uploads.hpp"
#include "foundation/game_config.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/song.hpp"
#include "platform/preferences.hpp"
#include "screens/alpha_loading.hpp"
#include "screens/image_animate.hpp"
#include "services/asset_delivery_download.hpp"

namespace br {
namespace {

constexpr const char* kMissingCharacter =
    "Character selection khong ton tai trong Resources/chars. Kiem tra lai id cua nhan vat trong "
    "CharacterSelectCell->characterModel";
constexpr const char* kMissingSkin =
    "Character selection khong ton tai trong Resources/notes. Kiem tra lai id cua nhan vat trong "
    "CharacterSelectCell->characterModel";

constexpr float kLoadedFade = 0.5f;

// An empty choice counts as the default: against "default-op", both "" and "default-op" give
// false, and another id gives true.
bool IsCustom(const std::string& choice, std::string_view defaultChoice) {
    return !choice.empty() && choice != defaultChoice;
}

// The song's own stage template, or null (with the reason logged).
const eng::Template* FindSongStage(const Song& song) {
    // Songs in the build are looked up under "maps/"; the rest by bare song id, and only while the
    // loaded pack belongs to the song's week.
    if (song.isIncludeInBuild) {
        const eng::Template* stage = eng::TemplateLibrary::Find("maps/" + song.id);
        if (!stage) eng::Log::Error("Map is not found :: maps/{}", song.id);
        return stage;
    }
    const AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
    const eng::Template* stage =
        packs && packs->weekId == song.weekId ? eng::TemplateLibrary::Find(song.id) : nullptr;
    if (!stage) eng::Log::Error("Map is not found from downloaded asset {}", song.weekId);
    return stage;
}

// Mirrors the two branches of FindSongStage without checking anything itself, so call it only
// after that lookup has returned null.
std::string MissingStageReason(const Song& song) {
    if (song.isIncludeInBuild) return "its stage is missing";
    return "its stage is in the content pack of week " + song.weekId + ", which is not loaded";
}

// Waits until the stage's assets are decoded and, in a window, their sheets are on the device:
// uploaded a few a frame behind the loading overlay, not all in the stage's first frame.
eng::WaitUntil PreloadStage(const std::vector<eng::AssetRef>& assets) {
    // The condition captures the preload handle by value, so the handle lasts as long as the wait,
    // after this function has returned.
    const auto preload = eng::Resources::Preload(assets);
    return eng::WaitUntil::Owning(
        [preload] { return preload->IsDone() && eng::TextureUploads::Shared().Empty(); });
}

void SetActive(const eng::Ref<Character>& c, bool active) {
    if (c) c->Owner().SetActive(active);
}

}  // namespace

void GameController::initGame(std::shared_ptr<Song> song) {
    // A null song is stored too, but nothing is started for it.
    song_ = song;
    if (!song) {
        eng::Log::Error("Game :: no current song");
        return;
    }
    songID = song->id;
    isDataSwap = song->isDataSwap;
    // The song is passed by value, so the routine's own frame keeps it alive across its waits.
    StartRoutine(LoadMapData(song));
    const LevelController* levels = LevelController::ins.Get();
    if (levels && levels->currentSongId == 0 && levels->gameMode == PlayMode::StoryMode)
        Owner().AddComponent<TutorialController>();
}

// Puts a loaded character in a stage slot. Without a stage or a loaded character, or if the slot
// already holds that character, nothing changes. A previous occupant is destroyed only after
// SwapCharacter has had both; an empty slot is simply filled.
void GameController::ReplaceCharacter(eng::Ref<Character>& slot, Character* loaded) {
    MapData* stage = mapData.Get();
    Character* old = slot.Get();
    if (!stage || !loaded || loaded == old) return;
    if (old) {
        stage->SwapCharacter(loaded, old, true);
        GetWorld().Destroy(&old->Owner());
    }
    slot = loaded;
}

eng::Routine GameController::LoadMapData(std::shared_ptr<Song> song) {
    plat::Preferences& prefs = plat::Prefs();
    // The choices are copied into strings here, before the first wait. The stage and opponent keys
    // are deleted further down once used, so those two choices serve one song and the copies are
    // still needed afterwards.
    const std::string stageChoice = prefs.GetString("MAP-InUseCharacter", "default-map");
    const std::string skinChoice = prefs.GetString("NOTE-InUseCharacter", "default-note");
    const std::string playerChoice = prefs.GetString("InUseCharacter", "default-bf");
    const std::string opponentChoice = prefs.GetString("OP-InUseCharacter", "default-op");
    const std::string girlfriendChoice = prefs.GetString("GF-InUseCharacter", "default-gf");
    eng::World& world = GetWorld();
    // Set only when a chosen stage replaces the song's own. The character steps below test it to
    // tell whether there is a song stage to borrow from.
    eng::Ref<MapData> songStage;

    if (eng::SceneObject* parent = background.Get()) {
        eng::SceneObject* instance = nullptr;
        // A test stage wins over both the saved choice and the song's own stage, and is built
        // without the preload wait.
        if (const eng::Template* tested = TestMap::GetStage()) {
            instance = world.Instantiate(*tested);
        } else if (!IsCustom(stageChoice, "default-map")) {
            const eng::Template* own = FindSongStage(*song);
            if (!own) {
                EndWithError(MissingStageReason(*song));
                co_return;
            }
            // Decoded off the main thread first: building the stage then decodes nothing, and
            // the loading overlay keeps moving.
            const auto loaded = PreloadStage(own->Assets());
            co_await loaded;
            // Looked up again instead of reusing the pointer from before the wait, because the
            // template library may have changed while the routine was suspended.
            own = FindSongStage(*song);
            if (!own) {
                EndWithError(MissingStageReason(*song));
                co_return;
            }
            instance = world.Instantiate(*own);
        } else {
            const eng::Template* chosen = eng::TemplateLibrary::Find("maps/" + stageChoice);
            const eng::Template* own = FindSongStage(*song);
            // A chosen stage needs the song's own stage as well, since that one supplies the music
            // and, by default, the characters. If either is missing the song ends with an error.
            if (!chosen || !own) {
                if (!chosen) eng::Log::Error("Map is not found :: maps/{}", stageChoice);
                EndWithError(own ? "the chosen stage " + stageChoice + " is missing"
                                 : MissingStageReason(*song));
                co_return;
            }
            // One combined list, so a single preload covers both templates before either is
            // instantiated.
            std::vector<eng::AssetRef> assets = chosen->Assets();
            assets.insert(assets.end(), own->Assets().begin(), own->Assets().end());
            const auto loaded = PreloadStage(assets);
            co_await loaded;
            chosen = eng::TemplateLibrary::Find("maps/" + stageChoice);
            own = FindSongStage(*song);
            if (!chosen || !own) {
                EndWithError(own ? "the chosen stage " + stageChoice + " is missing"
                                 : MissingStageReason(*song));
                co_return;
            }
            instance = world.Instantiate(*chosen);
            // The song's stage is built only as a lender: it stays inactive, gives up its music
            // and characters, and is destroyed once the characters are settled.
            eng::SceneObject* lender = world.Instantiate(*own);
            lender->SetActive(false);
            songStage = lender->GetComponent<MapData>();
            // The choice is spent only here, after both stages were found; the error exits above
            // leave it saved.
            prefs.DeleteKey("MAP-InUseCharacter");
            // The chosen stage plays the song's instrumental and voice tracks in place of its own.
            if (MapData* chosenStage = instance->GetComponent<MapData>();
                chosenStage && songStage) {
                chosenStage->musicInst = songStage->musicInst;
                chosenStage->musicVoice = songStage->musicVoice;
            }
        }
        // Scale and position are noted before parenting and written back after it, so the stage
        // sits under the background with the local placement it was built with.
        eng::Transform& t = instance->GetTransform();
        const eng::Vec3 scale = t.LocalScale();
        const eng::Vec3 position = t.LocalPosition();
        instance->SetParent(parent, eng::KeepPosition::Local);
        t.SetLocalScale(scale);
        t.SetLocalPosition(position);
        instance->SetActive(true);
        mapData = instance->GetComponent<MapData>();
        if (!mapData) {
            eng::Log::Error("Map has no stage data :: {}", instance->Name());
            GoToHome();
            co_return;
        }
        // Hidden until the character steps below have settled who stands in each slot, so a
        // character about to be replaced is not left on show. Each slot is switched on again
        // there.
        SetActive(mapData->myPlayer, false);
        SetActive(mapData->opPlayer, false);
        SetActive(mapData->girlFriendPlayer, false);
    }
    // The overlay goes once the stage stands: the player never sees the battle without it.
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(kLoadedFade);
    MapData* stage = mapData.Get();
    // A stage without its own bonus popup borrows the controller's default.
    if (stage && !stage->textScoreBonusEffect)
        stage->textScoreBonusEffect = textScoreBonusEffectDefault;
    if (!stage) {
        eng::Log::Error("Game :: no stage to play on");
        co_return;
    }

    if (AllModLoader* medley = stage->allModLoader.Get()) {
        // The loader is fetched through its reference again after each frame, so one that goes
        // away during the wait ends the loop.
        while (medley && !medley->isLoadMapDone) {
            co_await eng::NextFrame{};
            medley = stage->allModLoader.Get();
        }
        if (medley) medley->SetCurrentMap();
    }

    // Without start animations the finished step runs at once. Otherwise the flag is cleared
    // before the routine starts, and the tap area below reads it to decide whether to show.
    if (stage->listStartAnimation.empty()) {
        OnStartAnimationDone();
    } else {
        isAnimationDone = false;
        animationRoutine = StartRoutine(StartAnimationRoutine());
    }

    MusicController* music = musicController.Get();
    if (music) {
        music->Init(song, *this);
        music->LoadMusic(song);
        const int bpm = music->levelData().bpm;
        // Seconds between focus changes: beats times 60 over bpm. With 8 beats at 120 bpm that is
        // 8 * 60 / 120 = 4 seconds. A bpm of 0 or less gives 0 and avoids the division.
        timeChangeFocus = bpm > 0 ? static_cast<float>(GameConfig::numBeatChangeFocusCharacter) *
                                        60.0f / static_cast<float>(bpm)
                                  : 0.0f;
        eng::Log::Info(" time change focus num {} + bpm {} ",
                       GameConfig::numBeatChangeFocusCharacter, bpm);
    }
    _Replay();

    // Characters: a custom choice replaces the stage's when the stage allows it; otherwise a stage
    // chosen instead of the song's own plays with the song stage's characters.
    auto loadCharacter = [&](const std::string& choice) -> Character* {
        // Gives null if the template is missing, or if it carries no Character; the callers then
        // leave the slot as it was.
        const eng::Template* t = eng::TemplateLibrary::Find("chars/" + choice);
        if (!t) {
            eng::Log::Error("{}", kMissingCharacter);
            return nullptr;
        }
        return world.Instantiate(*t)->GetComponent<Character>();
    };
    // The character is detached from the song's stage first, so destroying that stage later does
    // not take it along, and the lender's slot is cleared after the handover. An empty lender slot
    // leaves the target untouched.
    auto lendCharacter = [&](eng::Ref<Character>& slot, eng::Ref<Character>& lent) {
        Character* c = lent.Get();
        if (!c) return;
        c->Owner().SetParent(nullptr);
        ReplaceCharacter(slot, c);
        lent = nullptr;
    };
    // A custom choice that fails to load does not fall through to the song's character: the
    // stage's own player is kept and switched back on below.
    if (IsCustom(playerChoice, "default-bf") && stage->isAllowChangeCharacter) {
        SetActive(stage->myPlayer, false);
        if (Character* loaded = loadCharacter(playerChoice))
            ReplaceCharacter(stage->myPlayer, loaded);
    } else if (songStage) {
        lendCharacter(stage->myPlayer, songStage->myPlayer);
    }
    SetActive(stage->myPlayer, true);

    // Both ways of replacing the girlfriend require the stage to have one already, so a stage
    // without her never gains one.
    if (IsCustom(girlfriendChoice, "default-gf") && stage->girlFriendPlayer &&
        stage->isAllowChangeCharacter) {
        SetActive(stage->girlFriendPlayer, false);
        if (Character* loaded = loadCharacter(girlfriendChoice))
            ReplaceCharacter(stage->girlFriendPlayer, loaded);
    } else if (songStage && stage->girlFriendPlayer && songStage->girlFriendPlayer) {
        lendCharacter(stage->girlFriendPlayer, songStage->girlFriendPlayer);
    }
    SetActive(stage->girlFriendPlayer, true);

    if (IsCustom(opponentChoice, "default-op") && stage->isAllowChangeCharacter) {
        // Spent before the load, so the choice is used up whether or not its template is found.
        prefs.DeleteKey("OP-InUseCharacter");
        SetActive(stage->opPlayer, false);
        if (Character* loaded = loadCharacter(opponentChoice))
            ReplaceCharacter(stage->opPlayer, loaded);
    } else if (songStage) {
        lendCharacter(stage->opPlayer, songStage->opPlayer);
    }
    SetActive(stage->opPlayer, true);
    // Must follow all three character steps: lent characters have left this stage by now, and
    // those not lent go with it.
    if (songStage) world.Destroy(&songStage->Owner());

    // Comes after the replacements so that the swap acts on the final characters. While the second
    // character is locked, the request is cleared instead.
    if (IsSwapCharacter()) {
        if (song->IsChar2Unlocked())
            stage->SwapCharacter();
        else
            LevelController::ins->isSwapCharacter = false;
    }

    // Note skin and tap area.
    bool skinApplied = false;
    // The skin counts as applied only if it brings a tap area. A skin with notes alone goes on to
    // the fallback below, which takes the stage's area but still ends up with the skin's notes,
    // because they were written into the stage here.
    if (IsCustom(skinChoice, "default-note")) {
        const eng::Template* skinTemplate = eng::TemplateLibrary::Find("notes/" + skinChoice);
        NoteThemeData* skin = skinTemplate
                                  ? world.Instantiate(*skinTemplate)->GetComponent<NoteThemeData>()
                                  : nullptr;
        if (!skin) {
            eng::Log::Error("{}", kMissingSkin);
        } else {
            skin->Owner().SetActive(false);
            stage->shortNote = skin->shortNote;
            stage->longNote = skin->longNote;
            boxSquarePrefab = skin->shortNote;
            boxSquareLongPrefab = skin->longNote;
            if (eng::SceneObject* area = skin->tapArea.Get()) {
                // The area is moved out from under the inactive skin object, up to its
                // grandparent. If its parent has no parent, it goes under this controller.
                eng::SceneObject* grand = area->Parent() ? area->Parent()->Parent() : nullptr;
                area->SetParent(grand ? grand : &Owner());
                tTapArea = area;
                skinApplied = true;
            }
        }
    }
    if (!skinApplied) {
        // The stage's tap area is preferred over the global default, and either is placed on the
        // hit line without rotation.
        const eng::Template& area = stage->tapArea ? stage->tapArea : gDefaultTapArea;
        if (stage->shortNote) boxSquarePrefab = stage->shortNote;
        if (stage->longNote) boxSquareLongPrefab = stage->longNote;
        eng::SceneObject* instance = world.Instantiate(area, &Owner());
        instance->GetTransform().SetPosition({0.0f, GameConfig::linePositionY, 0.0f});
        instance->GetTransform().SetRotation(0.0f);
        tTapArea = instance;
    }

    if (eng::SceneObject* area = tTapArea.Get()) {
        // Receptors stay hidden while a start animation is pending; GameUI::EndAnimation switches
        // them on.
        area->SetActive(isAnimationDone);
        // Cleared first so that receptors of an earlier area do not linger. Inactive children are
        // included because the area may have just been switched off.
        listTouchEffect.clear();
        for (ImageAnimate* receptor :
             area->GetComponentsInChildren<ImageAnimate>(eng::IncludeInactive::Yes))
            listTouchEffect.emplace_back(receptor);
        if (music) music->AddTickObject(area);
    }
    AddTick(*stage);

    if (HealthBar* bar = healthBar.Get()) {
        bar->onDie.Add(this, [this] { PreGameOver(); });
        bar->Reset(stage);
    }

    // The trigger chart's events join the note events.
    EventHandler* events = EventHandler::ins.Get();
    if (const DataEventHandler* chart = DataEventHandler::ins.Get(); events && chart)
        events->AppendNoteEventListener(chart->listNoteEvents);

    if (eng::Camera* camera = mainCamera.Get()) {
        // Kept before the size is overwritten, because ScaleToCamera needs the ratio of the two.
        const float oldSize = camera->orthographicSize;
        // Narrow screens get a larger size, which keeps the visible width constant. If
        // minCameraAspect were 0.6, an aspect of 0.5 would give 3.2 / 0.5 = 6.4, while every
        // aspect from 0.6 up would give about 5.33.
        camera->orthographicSize = 3.2f / std::min(camera->Aspect(), GameConfig::minCameraAspect);
        ScaleToCamera(oldSize, camera->orthographicSize);
    }
    // Measured after scaling, which moves both ends of the fall.
    CalculateDistanceMoving();
    resetSpeed();
}

// Keeps lines, tap area and background in proportion to the view. Going from size 5 to 6.4 gives r
// = 1.28, so a line at y = 4 moves to 5.12. The negated test also turns away a NaN old size.
void GameController::ScaleToCamera(float oldSize, float newSize) {
    if (!(oldSize > 0.0f)) return;
    const float r = newSize / oldSize;
    for (const auto* line : {&bottom1Transform, &topTransform})
        if (eng::SceneObject* o = line->Get()) {
            eng::Transform& t = o->GetTransform();
            t.SetLocalPosition(t.LocalPosition() * r);
        }
    // Computed from the configured line height, not from the current position, so a skin's area
    // lands on the hit line wherever it was before.
    if (eng::SceneObject* area = tTapArea.Get())
        area->GetTransform().SetLocalPosition(eng::Vec3(0.0f, GameConfig::linePositionY, 0.0f) * r);
    if (eng::SceneObject* bg = background.Get()) {
        eng::Transform& t = bg->GetTransform();
        t.SetLocalScale(t.LocalScale() * r);
    }
}

// The fall distance is spawn height minus tap height: a spawn at y = 6 and an area at y = -3 give
// 9. If either is missing, distanceMoving keeps its previous value.
void GameController::CalculateDistanceMoving() {
    eng::SceneObject* spawn = defaulBoxPos.empty() ? nullptr : defaulBoxPos.front().Get();
    eng::SceneObject* area = tTapArea.Get();
    if (!spawn || !area) {
        eng::Log::Error("Game :: no spawn line or tap area to measure the fall");
        return;
    }
    distanceMoving = spawn->GetTransform().Position().y - area->GetTransform().Position().y;
    eng::Log::Info("distanceMoving :: {}", distanceMoving);
}

}  // namespace br
