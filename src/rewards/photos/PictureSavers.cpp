#include "rewards/photos/PictureSavers.h"

#include "core/gallery/GalleryConfig.h"
#include "foundation/text/Format.h"
#include "platform/engine/storage/Storage.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/Gallery.h"
#include "platform/host/PrivateFile.h"

#include <QDir>

namespace Zorbel::Rewards {
namespace {

/// `name`, or else the first of "name_2.jpg", "name_3.jpg"... that is not in the folder.
QString UnusedName(const QDir& folder, const QString& name) {
    const QFileInfo wanted(name);
    QString unused = name;
    for (int number = 2; folder.exists(unused); ++number)
        unused = wanted.completeBaseName() + '_' + QString::number(number) + '.' + wanted.suffix();
    return unused;
}

} // namespace

// The game's copy is written beside its name first, and takes it unless the gallery had no room for the picture: the
// two are kept together or not at all. A gallery that refuses for another reason leaves the copy kept, as ever.
void GalleryPictureSaver::SavePicture(const QByteArray& bytes) {
    const QString name = UnusedName(config_.PersistentGalleryFolder(), config_.FileNameAt(clock_.Now()));
    auto copy = std::make_shared<host::StagedFile>(config_.PersistentGalleryPathFor(name), bytes, storage_);
    if (!copy->IsWritten())
        return saved_.OnNext(false);
    const int refusals = storage_ ? storage_->Refusals() : 0;
    gallery_.SaveImage(bytes, config_.GalleryFolder(), name,
                       [this, copy, refusals](const std::optional<QString>& error) {
                           const bool roomless = storage_ && storage_->Refusals() != refusals;
                           const bool kept = !roomless && copy->Place();
                           saved_.OnNext(!error && kept);
                       });
}

void HardDrivePictureSaver::SavePicture(const QByteArray& bytes) {
    const QDir folder(folder_);
    const QString name = Vantrel::Format("Zorbel-{0}.jpg", {clock_.Now().toString(GalleryConfig::kTimeFormat)});
    const QString path = folder.filePath(UnusedName(folder, name));
    const bool saved = host::WritePrivateFile(path, bytes);
    if (saved)
        qInfo().noquote() << "Picture saved to " + path;
    saved_.OnNext(saved);
}

} // namespace Zorbel::Rewards
