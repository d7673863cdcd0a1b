#pragma once

#include "platform/engine/web/WebRequests.h"

/// Takes the tokens, codes and credentials out of what is logged about a request.
namespace Vantrel::Masking {

/// With every query value masked.
QUrl MaskedUrl(QUrl url);

/// With the URL and the credential headers masked, and without the body.
engine::WebRequest MaskedRequest(engine::WebRequest request);

/// `text` with every query value, credential and text of the request's body masked.
QString WithoutEchoes(QString text, const engine::WebRequest& request);

} // namespace Vantrel::Masking
