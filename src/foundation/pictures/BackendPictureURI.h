#pragma once

#include <QStringList>
#include <QUrl>

namespace Vantrel {

/// The name under which a profile picture is kept on disk.
class CachedPicFileName {
public:
    /// Throws `std::invalid_argument` if either is empty.
    CachedPicFileName(QString profileID, QStringList opaqueIDs);
    /// Throws `std::invalid_argument` unless the text is a profile id, `separator1` and the opaque ids.
    static CachedPicFileName FromSerialized(const QString& serialized, const QString& separator1 = "-",
                                            const QString& separator2 = "_");

    QString Serialize(const QString& separator1 = "-", const QString& separator2 = "_") const;
    const QString& ProfileID() const { return profileID_; }

    bool operator==(const CachedPicFileName&) const = default;

private:
    QString profileID_;
    QStringList opaqueIDs_;
};

/// The address of a profile picture, on the public picture host or in the backend's private bucket.
class BackendPictureURI {
public:
    /// Throws `std::invalid_argument` if the address has neither form.
    explicit BackendPictureURI(QUrl uri);

    const QUrl& GetUri() const { return uri_; }
    /// Whether the address has the public form and lies on the host `publicDomain` or one of its subdomains.
    bool IsFromPublicBucket(const QString& publicDomain) const;
    /// Whether the address lies on the host of its form: a public one on `publicDomain` or one of its subdomains, a
    /// private one on the backend's own scheme, host and port, those of `backend`.
    /// Every loader asks this before it fetches the address.
    bool MayBeFetched(const QString& publicDomain, const QUrl& backend) const;
    bool IsPublic() const;
    QString GetProfileID() const;
    QStringList GetOpaqueIDs() const;
    CachedPicFileName AsCachedPicFileName() const;

    bool operator==(const BackendPictureURI&) const = default;

private:
    QUrl uri_;
};

} // namespace Vantrel
