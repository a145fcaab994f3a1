// The metafile fuzzers' seed files: each is a whole picture and must load;
// files kept from fuzzing runs (named "crash-...", "oom-..." or "timeout-...")
// need only come back without harm.
#include "platform/codecs/metafile/emfreader.h"
#include "platform/codecs/metafile/wmfreader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

using namespace platform;

namespace {

// Ends in a slash so that callers can append a folder or file name directly.
const QString corpusRoot = QStringLiteral(QUILL_TEST_FIXTURES "/../../fuzz/corpus/");

// If the file cannot be opened the image is null and the result stays as it was, so the result
// alone does not show that failure.
QImage decodeFile(const QString& path, const std::function<QImage(const QByteArray&, CodecResult*)>& decode,
                  CodecResult* result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decode(file.readAll(), result);
}

// An empty or missing folder fails the test; otherwise the loop would run zero times and pass
// without checking a seed.
void replay(const QString& reader, const std::function<QImage(const QByteArray&, CodecResult*)>& decode)
{
    const QDir dir(corpusRoot + reader);
    const QStringList names = dir.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << reader.toStdString();
    for (const QString& name : names) {
        CodecResult result;
        const QImage image = decodeFile(dir.filePath(name), decode, &result);
        // Skipped only after decoding, because surviving the decode is the whole check for these
        // files. Their image and status may be anything.
        if (name.startsWith("crash-") || name.startsWith("oom-") || name.startsWith("timeout-"))
            continue;
        EXPECT_TRUE(result.ok() && !image.isNull())
            << reader.toStdString() << "/" << name.toStdString() << ": " << result.message.toStdString();
    }
}

} // namespace

TEST(MetafileSeedCorpus, EveryReaderLoadsItsSeeds)
{
    // The lambdas give both readers the one signature that replay takes.
    replay("emf", [](const QByteArray& d, CodecResult* r) { return decodeEmf(d, r); });
    replay("wmf", [](const QByteArray& d, CodecResult* r) { return decodeWmf(d, r); });
}

// One picture is stored in three forms, and the enhanced one serves as the reference for the other
// two.
TEST(MetafileSeedCorpus, TheSceneLooksTheSameInEveryForm)
{
    CodecResult result;
    const auto emf = [](const QByteArray& d, CodecResult* r) { return decodeEmf(d, r); };
    const auto wmf = [](const QByteArray& d, CodecResult* r) { return decodeWmf(d, r); };
    const QImage enhanced = decodeFile(corpusRoot + "emf/scene.emf", emf, &result);
    // The size is checked first because null images compare equal, so three unreadable files would
    // otherwise pass.
    ASSERT_EQ(enhanced.size(), QSize(60, 40));
    EXPECT_EQ(decodeFile(corpusRoot + "wmf/placeable-scene.wmf", wmf, &result), enhanced);
    EXPECT_EQ(decodeFile(corpusRoot + "wmf/plain-scene.wmf", wmf, &result), enhanced);
}
