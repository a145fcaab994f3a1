// Text handed to the page: 1,000 lines drawn as one picture (16,000 pixels
// high) as the HTML editor's "Paint" button does, and the rich-text pane's
// visible area grabbed onto an 850 x 1100 letter page. Both are the pixel work
// of the command without the paste that follows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include "platform/richtext/richedit.h"
#include "text/textpicture.h"

namespace {

void BM_TextLinesPicture1000(benchmark::State& state)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(14); // a line 16 pixels high
    QStringList lines;
    for (int i = 0; i < 1000; ++i)
        lines << QStringLiteral("<P>Line %1 of the page, with a few words of text on it.</P>").arg(i);
    for (auto _ : state) {
        const TextPicture picture = textLinesPicture(lines, font, Qt::black);
        benchmark::DoNotOptimize(picture.bitmap.constBits());
    }
    state.counters["height"] = textLinesPicture(lines, font, Qt::black).size.height();
}
BENCHMARK(BM_TextLinesPicture1000)->Unit(benchmark::kMillisecond);

void BM_PaneGrabLetterPage(benchmark::State& state)
{
    platform::RichEdit editor;
    editor.resize(800, 1000);
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("A paragraph of the letter, line %1, written in the pane.\n").arg(i);
    editor.setPlainText(text);
    editor.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QImage bitmap(850, 1100, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        const QImage shown = editor.viewport()->grab().toImage();
        QPainter painter(&bitmap);
        painter.drawImage(QPoint(0, 0), shown);
        painter.end();
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}
BENCHMARK(BM_PaneGrabLetterPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
