// Opening and saving a 5 MB RTF document of styled paragraphs in the editor
// control. The document is written to $QUILL_BENCH_OUT/styled.rtf (or a
// temporary folder), so compare.sh can give other tools the same file.
//
//   richtext_bench [benchmark options]       the in-process timings
//   richtext_bench --roundtrip IN OUT        opens IN and saves it as OUT, once,
//                                            for timing as a whole process
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

#include "platform/richtext/richedit.h"

namespace {

constexpr qsizetype kTargetBytes = 5 * 1024 * 1024;

// Paragraphs as a word processor writes them: alignment, indents, several
// fonts, sizes, styles and colours, and some accented text.
QByteArray styledRtf()
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}"
                     "{\\f1\\fswiss Arial;}{\\f2\\fmodern Courier New;}}\n"
                     "{\\colortbl ;\\red192\\green0\\blue0;\\red0\\green96\\blue160;\\red0\\green128\\blue0;}\n";
    static const char* const kAlign[] = {"", "\\qc", "\\qr", "\\qj"};
    for (int n = 0; rtf.size() < kTargetBytes; ++n) {
        rtf += "\\pard";
        rtf += kAlign[n % 4];
        rtf += "\\fi" + QByteArray::number((n % 5) * 120) + "\\li" + QByteArray::number((n % 3) * 360)
               + "\\ri" + QByteArray::number((n % 2) * 240);
        rtf += "\\plain\\f" + QByteArray::number(n % 3) + "\\fs" + QByteArray::number(20 + (n % 4) * 2) + ' ';
        rtf += "Paragraph " + QByteArray::number(n) + " starts plainly, ";
        rtf += "{\\b bold words}, {\\i an italic phrase}, {\\ul underlined} and {\\strike struck} text, ";
        rtf += "{\\cf" + QByteArray::number(1 + n % 3) + " coloured caf\\'e9 na\\'efve r\\'e9sum\\'e9} ";
        rtf += "{\\f1\\fs28\\b\\i a larger heading run} then ordinary text to the end of the line.\\par\n";
    }
    rtf += "}\n";
    return rtf;
}

QString documentPath()
{
    static QTemporaryDir temporary;
    QString folder = qEnvironmentVariable("QUILL_BENCH_OUT");
    if (folder.isEmpty())
        folder = temporary.path();
    const QString path = QDir(folder).filePath(QStringLiteral("styled.rtf"));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(styledRtf());
    }
    return path;
}

// Each iteration opens into a new editor, as the program's first open does;
// making and dropping the editor is not timed.
void openStyledRtf(benchmark::State& state)
{
    const QString path = documentPath();
    for (auto _ : state) {
        state.PauseTiming();
        auto edit = std::make_unique<platform::RichEdit>();
        state.ResumeTiming();
        if (!edit->loadFromFile(path).loaded)
            state.SkipWithError("not loaded");
        state.PauseTiming();
        state.counters["paragraphs"] = edit->document()->blockCount();
        edit.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(openStyledRtf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void saveStyledRtf(benchmark::State& state)
{
    const QString path = documentPath();
    const QString out = path + QStringLiteral(".saved.rtf");
    platform::RichEdit edit;
    edit.loadFromFile(path);
    for (auto _ : state)
        if (!edit.saveToFile(out))
            state.SkipWithError("not saved");
}
BENCHMARK(saveStyledRtf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void openAndSaveStyledRtf(benchmark::State& state)
{
    const QString path = documentPath();
    const QString out = path + QStringLiteral(".saved.rtf");
    for (auto _ : state) {
        state.PauseTiming();
        auto edit = std::make_unique<platform::RichEdit>();
        state.ResumeTiming();
        if (!edit->loadFromFile(path).loaded || !edit->saveToFile(out))
            state.SkipWithError("failed");
        state.PauseTiming();
        edit.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(openAndSaveStyledRtf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--roundtrip") == 0) {
        platform::RichEdit edit;
        return edit.loadFromFile(QString::fromLocal8Bit(argv[2])).loaded
                       && edit.saveToFile(QString::fromLocal8Bit(argv[3]))
                   ? 0
                   : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
