/*
 * Forwards each call to a recorder object on the platform's side, by method name. `Init` creates
 * that object and must succeed first.
 */
#include "foundation/bridges/VideoRecorder.h"

#include <stdexcept>

namespace Vantrel {

void VideoRecorder::Init() {
    instance_ = services_.Create("com.vantrel.vexo.VideoRecorder", "GetNewInstance");
}

void VideoRecorder::StartRecording(const QString& filename) {
    Instance().Call("StartRecording", {filename});
}

void VideoRecorder::StopRecording() {
    Instance().Call("StopRecording", {});
}

void VideoRecorder::SetUserInformation(int age, QChar handedness) {
    Instance().Call("SetUserInformation", {age, handedness});
}

void VideoRecorder::StartCoach(int numberOfZones, int targetDuration) {
    Instance().Call("StartCoach", {numberOfZones, targetDuration});
}

void VideoRecorder::NotifyNewCoachPass(KestoToothbrushZone zone) {
    // The zone crosses as its number, so the enumerators' values must match what the recorder
    // expects.
    Instance().Call("NotifyNewCoachPass", {static_cast<int>(zone)});
}

host::INativeObject& VideoRecorder::Instance() const {
    // If `Init` was not called or threw, the pointer is still empty, and every forwarding call
    // ends here.
    return instance_ ? *instance_ : throw std::logic_error("The video recorder has not been initialised");
}

} // namespace Vantrel
