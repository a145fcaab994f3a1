// Contact sheets of a folder's JPEGs as a process of its own, so
// compare_contactsheets.sh can time it whole, as it times montage:
//   contactsheets_run PICTURES SHEETS   every *.jpg of PICTURES, in name
//                                       order, on sheets written to SHEETS
#include "browser/contactsheets.h"
#include "platform/codecs/jpegcodec.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: contactsheets_run PICTURES SHEETS\n");
        return 2;
    }
    // The names are drawn with the system's fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    const QString sheets = QString::fromLocal8Bit(argv[2]);
    QStringList paths;
    for (const QString& name : pictures.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        paths << pictures.filePath(name);
    int n = 0;
    bool written = true;
    fillContactSheets(paths, [] { return true; }, [&](const QImage& sheet) {
        written = platform::writeJpeg(sheet, sheets + QStringLiteral("/sheet%1.jpg").arg(++n), 75, true);
        return written;
    });
    return written ? 0 : 1;
}
