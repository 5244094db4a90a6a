#include "common/web_browser.h"

#include <QFileInfo>
#include <QTextDocument>

namespace common {

namespace {

bool IsLocalFileUrl(const QUrl& url) {
  // A file URL naming another host would be a network share, which a help page has no need of.
  return url.isValid() && url.isLocalFile() && (url.host().isEmpty() || url.host() == "localhost");
}

QString ErrorPage(const QUrl& url) {
  return "<html><body><h3>The page cannot be displayed</h3><p>" +
         url.toLocalFile().toHtmlEscaped() + "</p></body></html>";
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenExternalLinks(false);
  setOpenLinks(true);
}

QUrl WebBrowser::LocalUrl(const QString& address) {
  if (address.isEmpty()) return {};
  const QUrl asUrl(address);
  // A single letter before ":" would be a drive, which this platform has none of; treat it as a
  // path like any other text without a scheme.
  if (asUrl.scheme().size() > 1) {
    return IsLocalFileUrl(asUrl) ? asUrl : QUrl();
  }
  // A plain path: "#" is part of the file name here, not an anchor.
  return QUrl::fromLocalFile(QFileInfo(address).absoluteFilePath());
}

bool WebBrowser::Navigate(const QString& address) {
  const QUrl url = LocalUrl(address);
  if (url.isEmpty()) return false;
  const bool samePage = source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment);
  setSource(url);
  // The text browser keeps a page it already shows; read it again, as a fresh navigation does.
  if (samePage) reload();
  return true;
}

QString WebBrowser::LocationURL() const { return source().toString(); }

void WebBrowser::GoBack() { backward(); }

void WebBrowser::GoForward() { forward(); }

void WebBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  const QUrl url = name.isRelative() ? source().resolved(name) : name;
  if (!IsLocalFileUrl(url)) return;
  QTextBrowser::doSetSource(url, type);
}

QVariant WebBrowser::loadResource(int type, const QUrl& name) {
  const QUrl url = name.isRelative() ? source().resolved(name) : name;
  if (!IsLocalFileUrl(url)) return {};
  const bool isPage = type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource ||
                      type == QTextDocument::UnknownResource;
  const QFileInfo file(url.toLocalFile());
  if (!file.isFile() || !file.isReadable()) {
    return isPage ? QVariant(ErrorPage(url)) : QVariant();
  }
  return QTextBrowser::loadResource(type, url);
}

}  // namespace common
