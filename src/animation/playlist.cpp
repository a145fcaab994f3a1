#include "animation/playlist.h"

#include <QFile>
#include <QStringDecoder>

#include "platform/textfile.h"

namespace {

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

} // namespace

std::optional<QStringList> parsePlayList(const QByteArray& bytes)
{
    // Counting on the bytes first keeps a hostile file from building a
    // huge list before it is refused.
    qsizetype lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        ++lines;
    }
    if (!bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r')
        ++lines;
    if (lines > kMaxPlayListLines)
        return std::nullopt;

    const QString text = decode(bytes);
    QStringList entries;
    entries.reserve(lines);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        entries << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        entries << text.mid(start);
    return entries;
}

PlayListRead readPlayList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString())};
    std::optional<QStringList> entries = parsePlayList(bytes);
    if (!entries)
        return {{}, QStringLiteral("\"%1\" has more than %2 lines; it is not a play list.")
                        .arg(path)
                        .arg(kMaxPlayListLines)};
    return {*entries, {}};
}

bool writePlayList(const QString& path, const QStringList& entries)
{
    return platform::writeLines(path, entries);
}
