#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

namespace common {

// The embedded browser of the help windows. It shows local pages only: an address is a file path
// or a file: URL, with an optional "#anchor" in the URL form. Links to any other scheme are not
// followed and nothing is fetched from the network, so a help page can never reach outside the
// machine.
class WebBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit WebBrowser(QWidget* parent = nullptr);

  // Shows the page at address from its top (or at its anchor), reading the file again even when it
  // is the page already shown. An address that names no local file is refused: the result is false
  // and the current page stays. A local file that cannot be read shows the browser's error page.
  bool Navigate(const QString& address);

  // The address of the page shown, as a file URL with its anchor; "" before the first page.
  QString LocationURL() const;

  // One step back or forward in the pages visited; nothing when there is none.
  void GoBack();
  void GoForward();

  // The file URL that address stands for, or an empty URL when it names no local file.
  static QUrl LocalUrl(const QString& address);

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};

}  // namespace common
