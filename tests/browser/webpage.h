// Waiting on the browser's web view and answering the messages it shows.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include "testwindows.h"
#include "modalanswers.h"
#include <QToolButton>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "enginepage.h"
#include "app/information_dialog.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "platform/webview.h"
#include "testenv.h"
#include "windowcontrol.h"

// A script that clicks the page's button of that caption; true when there was one.
inline QString clickButton(const QString& caption)
{
    return QStringLiteral("(function(){var b=[...document.querySelectorAll('button')]"
                          ".find(function(x){return x.textContent=='%1';}); if(!b) return false; b.click(); return true;})()")
        .arg(caption);
}

// The program's page of one picture.
inline QUrl imview(const testenv::TempProgramFolder& folder)
{
    return QUrl::fromLocalFile(folder.file("imview.html"));
}

// Waits until the browser's web view has finished loading url.
inline bool pageLoaded(const QUrl& url, int timeoutMs = 20000)
{
    bool done = false;
    auto connection = QObject::connect(control<platform::WebView>(windows().imageBrowser, "webView"), &platform::WebView::navigateComplete,
                                       [&](const QUrl& at, bool ok) { done = done || (ok && at == url); });
    const bool finished = testenv::waitUntil([&] { return done; }, timeoutMs);
    QObject::disconnect(connection);
    return finished;
}

inline QVariant evaluateInPage(const QString& script)
{
    QVariant result;
    bool done = false;
    enginePage(control<platform::WebView>(windows().imageBrowser, "webView"))->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    testenv::waitUntil([&] { return done; }, 10000);
    return result;
}

// While it lives, notes the first line of every message box that opens (the
// program's own or the system's) and answers it with its first button.
class MessageWatch {
public:
    MessageWatch()
        : watch_([this](QWidget* modal) {
              if (modal == windows().informationDialog) {
                  messages << control<QLabel>(windows().informationDialog, "line1Label")->text();
                  control<QToolButton>(windows().informationDialog, "okYesButton")->click();
                  return true;
              }
              if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                  messages << box->text();
                  box->buttons().constFirst()->click();
                  return true;
              }
              return false;
          })
    {
    }

    QStringList messages;

private:
    testenv::ModalWatch watch_;
};
