#pragma once

#include "platform/host/NativeServices.h"

namespace Vantrel {

struct VantrelAnalyticsEvent {
    QString eventName;
    QVariantMap data;
};

struct VantrelTransaction {
    QString productID;
    QString price; ///< A decimal number, kept as text so that it stays exact.
    QString currency;
    QString receipt;
    QString signature;
};

/// The SDK's way to the platform's analytics. The game's own go to the log instead.
class VantrelVexoAnalytics {
public:
    enum class UserGender { Male, Female, Unknown };

    explicit VantrelVexoAnalytics(host::INativeServices& services) : service_(services.Analytics()) {}

    void SendEvent(const VantrelAnalyticsEvent& event) { service_.Call("Event", {event.eventName, event.data}); }
    void SendTransaction(const VantrelTransaction& sale) {
        service_.Call("Transaction", {sale.productID, sale.price, sale.currency, sale.receipt, sale.signature});
    }
    void SendAttributes(UserGender gender) { service_.Call("Gender", {static_cast<int>(gender)}); }
    void SendAttributes(int yearOfBirth) { service_.Call("BirthYear", {yearOfBirth}); }
    void SendAttributes(const QString& userID) { service_.Call("UserId", {userID}); }

private:
    host::INativeObject& service_;
};

} // namespace Vantrel
