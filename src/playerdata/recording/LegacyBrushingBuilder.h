#pragma once

#include "playerdata/recording/Zones.h"

#include <span>

namespace Vantrel {

/// The places of the older five-position game: upper left, upper right, lower left, lower right, front, nowhere.
DATA_ENUM(ToothbrushPosition, HAUT_GAUCHE, HAUT_DROITE, BAS_GAUCHE, BAS_DROITE, CENTER, INACTIVE);

/// Records a brushing for a game that has no per-frame zones: it is told, whenever the prescribed place changes,
/// whether the child was brushing there. Times are in seconds unless said otherwise.
class BrushingBuilder {
public:
    enum class BrushingMode { Mode5Zone = 5, Mode8Zone = 8, Mode12Zone = 12, Mode16Zone = 16 };
    using ZoneKeys = std::vector<std::pair<KestoToothbrushZone, QString>>;

    /// Times are in tenths of a second.
    struct VTBrushingPass {
        KestoToothbrushZone mouthZone;
        int timeFromBeginning;
        int effectiveTime;
    };

    struct VTBrushingZone {
        KestoToothbrushZone mouthZone;
        int goalTime; ///< Tenths of a second.
        QString zoneKey;
        std::vector<VTBrushingPass> brushingPasses{};

        void AddPass(float timeFromBeginning, float duration);
        void Clear() { brushingPasses.clear(); }
    };

    struct VTBrushingData {
        std::vector<VTBrushingZone> brushingZones;
    };

    /// Throws `std::invalid_argument` for a value that is no mode.
    BrushingBuilder(BrushingMode mode, int brushingTime);

    static KestoToothbrushZone ZorbelToKestoZone(ToothbrushPosition position);
    static ZoneKeys Mode5zoneKeys();
    static ZoneKeys Mode8zoneKeys();
    static ZoneKeys Mode12zoneKeys();
    static ZoneKeys Mode16zoneKeys();

    int BrushingDurationGoal() const { return goal_; }
    void SetBrushingDurationGoal(int goal) { goal_ = goal; }
    int BrushingDuration() const { return static_cast<int>(timerSinceStart_); }
    /// The time in a good position, in percent of the goal.
    int Quality() const;
    int Points() const;
    bool IsGood() const { return isGood_; }
    const VTBrushingData& BrushingData() const { return brushingData_; }

    /// To be called every frame.
    void UpdateTimers(float deltaTime);

    /// Returns the duration of the pass recorded: 0 when the mode lacks the zone.
    float RegisterNewGoodPosition(KestoToothbrushZone wasInZone);
    float RegisterNewGoodPosition(ToothbrushPosition position);
    /// Shares the time since the last objective among the zones.
    void RegisterNewFalsePosition(std::span<const KestoToothbrushZone> zones);
    void RegisterNewFalsePosition(KestoToothbrushZone zone);
    void RegisterNewFalsePosition(ToothbrushPosition position);
    /// Records a pass that ends now, and lets the objective's timer run on.
    void RegisterNewFalsePosition(KestoToothbrushZone zone, float duration);

    /// The brushing data as JSON.
    QString ToString() const;

private:
    bool AddPassEndingNow(KestoToothbrushZone zone, float duration);

    int goal_;
    VTBrushingData brushingData_;
    float timerSinceStart_ = 0;
    float timerSinceObjective_ = 0;
    float timerInGoodPosition_ = 0;
    bool isGood_ = false;
};

} // namespace Vantrel
