/*
 * Records each URL as text in openedUrls instead of opening it.
 */
#include "FakeUiServices.h"

#include <QUrl>

namespace torvane::test {

void FakeUiServices::openUrl(const QUrl& url) { openedUrls.append(url.toString()); }

}  // namespace torvane::test
