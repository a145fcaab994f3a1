// The page of a web view's engine, for tests that run script in it.
#pragma once

#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/webview.h"

inline QWebEnginePage* enginePage(const platform::WebView* view)
{
    return qobject_cast<QWebEngineView*>(view->view())->page();
}
