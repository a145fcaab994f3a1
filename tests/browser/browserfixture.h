// Browser window tests run in their own program folder with freshly created
// windows, as the program has them after start-up.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "testwindows.h"
#include "app/windows.h"
#include "testenv.h"

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override { createWindows(windows()); }
    void TearDown() override { destroyWindows(windows()); }

    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.file(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    testenv::TempProgramFolder folder;
};

// A picture with distinct corners, so a wrong size or a flip shows.
inline QImage quarteredPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = y < height / 2 ? (x < width / 2 ? qRgb(200, 30, 30) : qRgb(30, 200, 30))
                                    : (x < width / 2 ? qRgb(30, 30, 200) : qRgb(230, 230, 40));
    }
    return image;
}
