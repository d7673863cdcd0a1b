/*
 * Loads the vision library on demand, resolves its entry points by name, and ties native objects
 * to shared handles.
 */
#include "foundation/camera/native/VisionLibrary.h"

namespace Vantrel {

CameraSafeHandle::CameraSafeHandle(void* object, void (*dispose)(void*), std::vector<CameraSafeHandle> madeFrom) {
    // The deleter owns the `madeFrom` handles, so they are released only after `dispose` has run.
    // For null no deleter is installed.
    if (object)
        object_.reset(object, [dispose, madeFrom = std::move(madeFrom)](void* owned) { dispose(owned); });
}

void* CameraSafeHandle::Get() const {
    return object_ ? object_.get() : throw VisionError("The camera object is already disposed, or was never created");
}

VisionLibrary::VisionLibrary(const QString& name) : name_(name), library_(host::VisionLibraryPath(name)) {}

QFunctionPointer VisionLibrary::Find(const char* entryPoint) {
    // A failed load is not remembered, so each later lookup tries it again.
    if (!library_.isLoaded() && !library_.load())
        throw VisionError(QString("Library '%1' not found: %2").arg(name_, library_.errorString()));
    return library_.resolve(entryPoint);
}

QFunctionPointer VisionLibrary::Get(const char* entryPoint) {
    if (const QFunctionPointer address = Find(entryPoint))
        return address;
    throw VisionError(QString("Entry point '%1' not found in library '%2'").arg(entryPoint, name_));
}

} // namespace Vantrel
