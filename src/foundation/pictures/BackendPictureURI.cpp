/*
 * Accepts two forms of picture address, public and private, and derives from them a profile id,
 * opaque ids and a file name for the disk. The constructor rejects every other path, and the
 * getters rely on this when they pick segments by position. Whether an address may be fetched is a
 * separate question, which depends on its host.
 */
#include "foundation/pictures/BackendPictureURI.h"

#include <stdexcept>

namespace Vantrel {
namespace {

/// The pieces of the path, each with the slash that follows it. They stay encoded, so none can name another folder.
QStringList Segments(const QUrl& uri) {
    QStringList segments = uri.path(QUrl::FullyEncoded).split('/');
    // What follows the last slash has no slash to get back. It is empty when the path ends in one,
    // and is then dropped: /a/b gives "/", "a/", "b", and /a/b/ gives "/", "a/", "b/".
    const QString last = segments.takeLast();
    for (QString& segment : segments)
        segment += '/';
    return last.isEmpty() ? segments : segments << last;
}

/// By its path alone: the public host is a setting, which the loader checks.
bool IsPublicBucketURL(const QUrl& uri) {
    const QStringList segments = Segments(uri);
    return segments.size() == 4 && segments[1] == "profile_pictures/";
}

bool IsV2PrivateBucketURL(const QUrl& uri) {
    const QStringList segments = Segments(uri);
    return segments.size() == 8 && segments.mid(1, 3) == QStringList{"v2/", "accounts/", "picture/"};
}

int ProfileSegment(const QUrl& uri) {
    // Counted from the leading "/" at 0: the public form has one fixed segment before the profile,
    // the private form three.
    return IsPublicBucketURL(uri) ? 2 : 4;
}

} // namespace

CachedPicFileName::CachedPicFileName(QString profileID, QStringList opaqueIDs)
    : profileID_(std::move(profileID)), opaqueIDs_(std::move(opaqueIDs)) {
    if (profileID_.isEmpty() || opaqueIDs_.isEmpty())
        throw std::invalid_argument("A picture's file name needs a profile id and an opaque id");
}

CachedPicFileName CachedPicFileName::FromSerialized(const QString& serialized, const QString& separator1,
                                                    const QString& separator2) {
    // The first separator must occur exactly once: 7-a_b gives profile 7 with ids a and b, while
    // 7-a-b has three pieces and throws.
    const QStringList pieces = serialized.split(separator1);
    if (pieces.size() != 2)
        throw std::invalid_argument("Not the file name of a cached picture: " + serialized.toStdString());
    return {pieces[0], pieces[1].split(separator2)};
}

QString CachedPicFileName::Serialize(const QString& separator1, const QString& separator2) const {
    return profileID_ + separator1 + opaqueIDs_.join(separator2);
}

BackendPictureURI::BackendPictureURI(QUrl uri) : uri_(std::move(uri)) {
    if (!uri_.isValid() || uri_.isRelative())
        throw std::invalid_argument("A picture's address must be absolute");
    if (!IsPublicBucketURL(uri_) && !IsV2PrivateBucketURL(uri_))
        throw std::invalid_argument("Not the address of a backend picture");
}

bool BackendPictureURI::IsPublic() const {
    return IsPublicBucketURL(uri_);
}

bool BackendPictureURI::IsFromPublicBucket(const QString& publicDomain) const {
    // A host is compared whole, label by label: "cdn.example.evil.org" and "evilcdn.example" are not "cdn.example".
    const QString host = uri_.host().toLower(), domain = publicDomain.toLower();
    // An empty domain matches nothing; without that test it would equal the empty host of an
    // address that has none.
    return IsPublic() && !domain.isEmpty() && (host == domain || host.endsWith('.' + domain));
}

bool BackendPictureURI::MayBeFetched(const QString& publicDomain, const QUrl& backend) const {
    if (IsPublic())
        return IsFromPublicBucket(publicDomain);
    // Fills in the default port, so that an https address with :443 written out equals one without
    // it.
    const auto port = [](const QUrl& address) { return address.port(address.scheme() == "https" ? 443 : 80); };
    return !backend.host().isEmpty() && uri_.scheme() == backend.scheme() && uri_.host() == backend.host() &&
           port(uri_) == port(backend);
}

QString BackendPictureURI::GetProfileID() const {
    return Segments(uri_).at(ProfileSegment(uri_)).chopped(1);
}

QStringList BackendPictureURI::GetOpaqueIDs() const {
    // Everything after the profile is an id: /profile_pictures/7/abc.jpg gives just abc, and a
    // private address gives three.
    QStringList ids = Segments(uri_).mid(ProfileSegment(uri_) + 1);
    for (QString& id : ids) {
        if (id.endsWith('/'))
            id.chop(1);
        else if (id.contains(".jpg"))
            id.chop(4);
    }
    return ids;
}

CachedPicFileName BackendPictureURI::AsCachedPicFileName() const {
    return {GetProfileID(), GetOpaqueIDs()};
}

} // namespace Vantrel
