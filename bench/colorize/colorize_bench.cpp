// Colouring a generated 1 MB HTML page of about 50,000 tags: the pure pass
// that works out the colours, and the whole "Colorize" command on the HTML
// editor, which also puts them on the document. The page is written to
// $QUILL_BENCH_OUT/page.html (or a temporary folder), so compare.sh can give
// another tool the same file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/main_window.h"
#include "app/windows.h"
#include "platform/richtext/richedit.h"
#include "text/tagcolors.h"

#include "../benchsupport.h"

namespace {

// The windows the bench makes, as main() makes them.
WindowTable gWindows;

constexpr qsizetype kTargetBytes = 1024 * 1024;

// Paragraphs, table cells with links and colour codes, comments and breaks,
// with unquoted values among the quoted ones.
QString page()
{
    static const QString text = [] {
        QString html = QStringLiteral("<HTML>\n<BODY BGCOLOR=\"#FFFFEF\" TEXT=\"#1D3557\">\n");
        for (int n = 0; html.size() < kTargetBytes; ++n) {
            html += QStringLiteral("<P><FONT SIZE=3 COLOR=\"#1D3557\">Paragraph %1 has some ordinary words</FONT></P>\n"
                                   "<TD WIDTH=\"25%\" BGCOLOR=\"#A8DADC\"><A HREF=\"page%1.html\">Item %1</A> more "
                                   "text</TD>\n<!-- note %1 --><BR>\n")
                        .arg(n);
        }
        return html + QStringLiteral("</BODY>\n</HTML>\n");
    }();
    return text;
}

void writePage()
{
    static QTemporaryDir temporary;
    QString folder = qEnvironmentVariable("QUILL_BENCH_OUT");
    if (folder.isEmpty())
        folder = temporary.path();
    QFile file(QDir(folder).filePath(QStringLiteral("page.html")));
    if (file.open(QIODevice::WriteOnly))
        file.write(page().toUtf8());
}

void colorizePure(benchmark::State& state)
{
    const QString text = page();
    for (auto _ : state) {
        const tagcolors::TagColoring coloring = tagcolors::colorizeTags(text);
        benchmark::DoNotOptimize(coloring.spans.data());
        state.counters["spans"] = double(coloring.spans.size());
    }
    state.counters["tags"] = double(text.count(u'<'));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(colorizePure)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// The whole command on the main window's editor: a fresh document each time,
// loaded untimed.
void colorizeEditor(benchmark::State& state)
{
    const QString text = page();
    auto* editor = benchsupport::control<platform::RichEdit>(gWindows.mainWindow, "htmlEditor");
    auto* colorize = benchsupport::control<QToolButton>(gWindows.mainWindow, "colorizeButton");
    for (auto _ : state) {
        state.PauseTiming();
        editor->setPlainText(text);
        state.ResumeTiming();
        colorize->click();
    }
}
BENCHMARK(colorizeEditor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useHeadlessPlatform();
    QApplication app(argc, argv);
    QTemporaryDir home;
    const QString built = QCoreApplication::applicationDirPath() + "/../..";
    benchsupport::copyTree(built + "/bin", home.path() + "/bin");
    qputenv("QUILLMOOR_HOME", home.path().toUtf8());
    createWindows(gWindows);
    writePage();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    destroyWindows(gWindows);
    return 0;
}
