#pragma once
// The weapon panel: a row of weapon cells with use and unlock-by-advert buttons and keys of its
// own ("UnlockWeapon" + weapon id, "InUseWeapon"). No weapon is placed anywhere: a click on a
// cell only reports that the preview cannot be built, so use and unlock act on the weapon in use.
// WeaponProperty and PlayerProperty carry the data a preview would place a weapon with. Main
// thread only.
//
// Scene data: `listDefault` up to `scrollRect`; the cells' owner, marks, template and price.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/template.hpp"
#include "screens/selection_cell.hpp"

namespace eng {
class SceneObject;
namespace ui {
class ScrollRect;
}
}  // namespace eng

namespace br {

class WeaponSelect;

class WeaponSelectCell : public SelectionCell {
public:
    eng::Ref<WeaponSelect> BGSelect;
    eng::Template weaponModel;  // its name is the weapon id
    int coin = 0;

    void OnClick();
    void Init(WeaponSelect* owner, eng::Template model);
    const std::string& GetId() const { return weaponModel.Name(); }
    // The id with every "-" replaced by a blank.
    std::string GetDisplayName() const;
};

class WeaponSelect : public eng::Component {
public:
    static constexpr const char* kNoAdsToast = "No ads or internet avaiable now! Please try later!";
    static constexpr const char* kInUseKey = "InUseWeapon";

    std::vector<std::string> listDefault;
    eng::Ref<eng::SceneObject> tParentIcon;
    eng::Ref<eng::SceneObject> tWeaponShow;
    eng::Ref<eng::SceneObject> gButtonUse;
    eng::Ref<eng::SceneObject> gButtonUnlockAds;
    eng::Ref<eng::SceneObject> gButtonUnlockCoin;
    eng::Ref<eng::ui::ScrollRect> scrollRect;

    eng::Ref<WeaponSelectCell> selectedCell;
    bool isInitialized = false;

    static std::string UnlockKey(const std::string& id) { return "UnlockWeapon" + id; }

    void Open();
    void Close();
    void Init();
    void UpdateState();
    void OnCellClick(WeaponSelectCell& cell);
    void OnPreviewUse();
    void OnWeaponUse(WeaponSelectCell* cell);
    void OnPreviewUnlockWithAds();
    void OnWeaponAdWatched();
    void OnCellUnlock(WeaponSelectCell* cell, bool use);
    void OnUnlockWithCoin() {}
    // The template of the weapon acted on; null when no cell matches.
    const eng::Template* GetWeapon() const;

private:
    // The active cells under tParentIcon, in child order.
    std::vector<WeaponSelectCell*> Cells() const;
    std::string FirstId() const;

    bool advertShowing_ = false;
};

// Where a weapon sits in a character's hand.
class WeaponProperty : public eng::Component {
public:
    float scale = 1;
    eng::Vec3 offsetPosition;
    eng::Vec3 offsetRotation;
    eng::Vec3 offsetScale{1, 1, 1};
    std::string description;

    // The object's name with every "-" replaced by a blank.
    std::string weaponName() const;
};

// How a character is placed to hold a weapon.
class PlayerProperty : public eng::Component {
public:
    float scale = 1;
    eng::Vec3 offsetPosition;
};

// "-" becomes a blank: "neon-keytar" reads "neon keytar".
std::string DashesToBlanks(std::string text);

}  // namespace br
