#pragma once

#include "platform/data/Json.h"
#include "platform/rx/ReactiveDictionary.h"
#include "playerdata/profiles/IProfile.h"

namespace Vantrel {

template <class T>
using DocumentEvent = rx::DictionaryEvent<ProfilePtr, T>;
template <class T>
using DocumentReplaceEvent = rx::DictionaryReplaceEvent<ProfilePtr, T>;

/// The game-progress documents of the logged-in account, one per profile. `T` is the game's JSON record; a profile
/// that has saved nothing has the document "{}". Whoever shares the facade may keep it beyond the logout.
class IExternalAppDataFacade {
public:
    virtual ~IExternalAppDataFacade() = default;

    /// Sends this device's changes and takes the other devices'. Offline it completes without a value. Once
    /// subscribed to, it goes on without the subscriber, until logout.
    virtual rx::Observable<> Synchronize() = 0;

    /// Stores the document at once, and uploads it when the profile has saved nothing more for five seconds.
    template <class T>
    void Save(const T& document, const IProfile& profile) {
        SaveText(data::Serialize(document), profile);
    }
    /// Every document there is, then that of each profile that joins, as it joins.
    template <class T>
    rx::Observable<DocumentEvent<T>> ObserveAdd() const {
        return ObserveAddedText().Select(&Convert<T>);
    }
    /// Every save, merge and download.
    template <class T>
    rx::Observable<DocumentReplaceEvent<T>> ObserveReplace() const {
        return ObserveReplacedText().Select([](const DocumentReplaceEvent<QString>& event) {
            return DocumentReplaceEvent<T>{event.key, Read<T>(event.oldValue), Read<T>(event.newValue)};
        });
    }
    /// The event's profile carries nothing but the id.
    template <class T>
    rx::Observable<DocumentEvent<T>> ObserveRemove() const {
        return ObserveRemovedText().Select(&Convert<T>);
    }

    // The same with the documents as JSON text.
    virtual void SaveText(const QString& document, const IProfile& profile) = 0;
    virtual rx::Observable<DocumentEvent<QString>> ObserveAddedText() const = 0;
    virtual rx::Observable<DocumentReplaceEvent<QString>> ObserveReplacedText() const = 0;
    virtual rx::Observable<DocumentEvent<QString>> ObserveRemovedText() const = 0;

private:
    template <class T>
    static T Read(const QString& document) {
        return data::Deserialize<T>(document.toUtf8());
    }
    template <class T>
    static DocumentEvent<T> Convert(const DocumentEvent<QString>& event) {
        return {event.key, Read<T>(event.value)};
    }
};

} // namespace Vantrel
