#pragma once
// The loader of a medley stage: one song across several stages. Each row names a stage template
// ("maps/" + id) and the song time at which it becomes the current stage. A few rows from the
// current one on are loaded ahead as inactive copies; the first is put in place before play, and
// when the song clock passes the next row's time the current copy goes and the next one takes
// its place: its scenery, and those of its characters and effects it has (a row without one keeps
// the one in place, moved out of the old stage first, so nothing the battle holds is destroyed
// under it). A switch waits until the next row's copy has loaded; a row whose template is missing
// is dropped with an error line. Main thread only; checks in Update, loads and switches in
// routines.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/routine/routine.hpp"

namespace eng {
class SceneObject;
}

namespace br {

class GameController;

struct TimingMap {
    float time = 0.0f;  // song seconds at which the row becomes current; the first row's is unused
    std::string mapId;
    eng::Ref<eng::SceneObject> map;  // the loaded copy; empty until preloaded
};

class AllModLoader : public eng::Cloneable<AllModLoader> {
public:
    std::vector<TimingMap> listMapId;
    int mapPoolSize = 5;
    bool isLoadMapDone = false;
    int currentMapIndex = 0;
    bool isSwitchingMap = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const TimingMap& GetCurrentMap() const;
    const TimingMap* GetNextMap() const;
    // Puts the current row's copy in place on the battle's stage.
    void SetCurrentMap();

private:
    eng::Routine PreloadMapsRoutine(bool showText);
    eng::Routine SwitchToNextMapRoutine();
    // Moves what the battle's stage holds and the next row will not replace out of the old
    // stage, onto the medley's own object.
    void KeepWhatStays(GameController& controller, eng::SceneObject& oldMap,
                       eng::SceneObject* nextMap);

    bool preloading_ = false;
    // Where the battle's backdrop stood when the first row was put in place.
    std::optional<eng::Vec3> backgroundAtFirstRow_;
};

}  // namespace br
