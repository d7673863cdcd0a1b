#pragma once

#include "platform/host/NativeServices.h"

namespace Vantrel {

enum class KestoToothbrushZone;

/// Films a brushing, and notes what the coach asked for.
class IVideoRecorder {
public:
    virtual ~IVideoRecorder() = default;

    /// Comes first.
    virtual void Init() = 0;
    virtual void StartRecording(const QString& filename) = 0;
    virtual void StopRecording() = 0;
    virtual void SetUserInformation(int /*age*/, QChar /*handedness*/) {}
    virtual void StartCoach(int /*numberOfZones*/, int /*targetDuration*/) {}
    virtual void NotifyNewCoachPass(KestoToothbrushZone) {}
};

/// The phone's recorder. Where there is none, `Init` throws.
class VideoRecorder : public IVideoRecorder {
public:
    explicit VideoRecorder(host::INativeServices& services) : services_(services) {}

    void Init() override;
    void StartRecording(const QString& filename) override;
    void StopRecording() override;
    void SetUserInformation(int age, QChar handedness) override;
    void StartCoach(int numberOfZones, int targetDuration) override;
    void NotifyNewCoachPass(KestoToothbrushZone zone) override;

private:
    host::INativeObject& Instance() const;

    host::INativeServices& services_;
    std::unique_ptr<host::INativeObject> instance_;
};

} // namespace Vantrel
