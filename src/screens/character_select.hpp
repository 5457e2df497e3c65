#pragma once
// A selection panel: one component serves the five of them (player look, opponent, girlfriend
// look, note skin, stage), which differ in their key prefix `selectId`, the resource folder of
// their previews and their cells. It shows a row of cells, a preview of the chosen item with its
// own animation, its name, description and price, and the use, unlock (by rewarded advert, or by
// going to the event that gives the item) and coin buttons. Choices and unlocks live in the
// preference store under `selectId` + "InUseCharacter" and `selectId` + "UnlockCharacter" + model
// id; the battle reads the choices, event rewards write unlocks. Main thread only.
//
// A watched advert unlocks the cell that asked for it, even when another cell has been previewed
// since; one advert at a time per panel, so a double click unlocks once.
//
// Scene data: every field up to `onCharacterChange`.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/signal.hpp"
#include "screens/scene_controller.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Button;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace eng

namespace br {

class CharacterSelectCell;
class TabHeader;

class CharacterSelect : public SceneController {
public:
    static constexpr const char* kNoAdsToast = "No ads or internet avaiable now! Please try later!";

    std::string selectId;
    std::string prefabFolder = "chars";
    bool isResetPosition = true;
    bool isLoadAsync = true;
    float customScale = 1;
    std::vector<std::string> listSpriteDefault;
    eng::Ref<eng::SceneObject> tParentIcon;
    eng::Ref<eng::SceneObject> tCharacterShow;
    eng::Ref<eng::SceneObject> gButtonUse;
    eng::Ref<eng::SceneObject> gButtonUnlockAds;
    eng::Ref<eng::SceneObject> gButtonUnlockCoin;
    eng::Ref<eng::ui::Text> tCoinNumber;
    eng::Ref<eng::ui::Text> tName;
    eng::Ref<eng::ui::Text> tDescription;
    eng::Ref<eng::ui::ScrollRect> scrollRect;
    eng::Ref<TabHeader> tabCharacter;
    std::vector<eng::Ref<eng::SceneObject>> listDisable;
    eng::Ref<eng::ui::Button> nextButton;
    eng::ui::Signal<> onCharacterChange;

    eng::Ref<CharacterSelectCell> selectedCell;
    bool isInitialized = false;
    std::function<void()> onNext;
    eng::RoutineHandle previewRoutine;

    void Open();
    void Open(std::function<void()> next);
    void Close();
    void OnCellClick(CharacterSelectCell& cell);
    void OnPreviewUse();
    void OnPreviewUnlockWithAds();
    void OnUnlockWithCoin() {}
    void UpdateState();
    void UpdateStateCell(CharacterSelectCell& cell);
    void Reset();
    void Init();
    void UseCharacter(CharacterSelectCell& cell);
    void UnlockSelected();
    void OnCharacterAdWatched();
    void OnNextClick();
    // A beat clock of 100 beats a minute that makes the previewed character idle.
    static void AddIdleBeat(eng::SceneObject& preview);

    // The keys of the family.
    std::string InUseKey() const { return selectId + "InUseCharacter"; }
    std::string UnlockKey(const std::string& model) const {
        return selectId + "UnlockCharacter" + model;
    }
    bool IsUnlocked(const std::string& model) const;

    void Start() override;
    void OnEnable() override;

private:
    eng::Routine OnCellClickCor(eng::Ref<CharacterSelectCell> cell);
    void ShowButtons(const CharacterSelectCell& cell, bool afterPreview);
    // The model of the first cell under tParentIcon: the item in use while none is stored.
    std::string FirstModel() const;
    void Unlock(CharacterSelectCell& cell);

    bool advertShowing_ = false;
    eng::ui::Subscription nextClicked_;
};

}  // namespace br
