// Text editor tests run in their own program folder with freshly created
// windows, as the program has them after start-up.
#pragma once

#include <QFile>
#include <QString>

#include "testwindows.h"
#include "../app/appfixture.h"
#include "../app/questions.h"
#include "app/main_window.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/printdialog.h"
#include "text/text_tab.h"

// A control of the main window and its parts, found by its name.
template <typename T>
T* control(const char* name)
{
    return windows().mainWindow->findChild<T*>(QLatin1String(name));
}

inline TextTab* textTab()
{
    return control<TextTab>("textTab");
}

inline platform::RichEdit* htmlEditor()
{
    return control<platform::RichEdit>("htmlEditor");
}

class TextTest : public AppTest {
protected:
    void TearDown() override
    {
        platform::ui::clearPrimedPrintDialogs();
        AppTest::TearDown();
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.file(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
