#pragma once

namespace Vantrel::Header {

inline constexpr char kAcceptLanguage[] = "Accept-Language";
inline constexpr char kUserAgent[] = "User-Agent";
inline constexpr char kContentType[] = "Content-Type";
inline constexpr char kClientId[] = "x-client-id";
inline constexpr char kClientSignature[] = "x-client-sig";
inline constexpr char kAccessToken[] = "x-access-token";
/// Names one change, however often it is sent: see `Change`.
inline constexpr char kRepeatKey[] = "Idempotency-Key";

} // namespace Vantrel::Header
