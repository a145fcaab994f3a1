// The resize of the picture view without its dialogs: the picture the asked
// size and reduction make, and one file read, resized and saved, as each
// entry of a batch resize does.
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/jpegcodec.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The Resize dialog's "When reducing by half", by item index.
enum class Reduction { BestQuality = 0, Speed = 1 };

// picture at exactly wanted. Best Quality with a rounded ratio of 2, 4 or 8
// writes picture to temporary as a JPEG at quality 100 and has the decoder
// (with decode, at that ratio's scale) read it back reduced; a failed detour
// leaves result's message and the plain stretch is taken, as it is for Speed
// and every other ratio.
QImage resizedPicture(const QImage& picture, QSize wanted, Reduction reduction, const QString& temporary,
                      const platform::JpegDecodeOptions& decode, platform::CodecResult* result = nullptr);

// The decoder's scale (1, 2, 4 or 8) that draws a JPEG of size full as small
// as it can while still at least wanted in both directions.
int speedDecodeScale(QSize full, QSize wanted);

// Whether the decoder can draw data smaller than decode has it drawn and
// still at least wanted in both directions.
bool decoderCanReduce(const QByteArray& data, QSize wanted, const platform::JpegDecodeOptions& decode);

// Speed straight from the JPEG data: drawn by the decoder (with decode, at
// speedDecodeScale when that is the larger scale), then stretched to exactly
// wanted; the reduction in the decoder costs less than drawing every pixel
// and dropping most. drawn, when not null, is data already drawn with decode
// but at drawnScale; it is taken instead of a new drawing when that is the
// scale needed. Null, with result's message, when data does not decode.
QImage speedResizedJpeg(const QByteArray& data, QSize wanted, const platform::JpegDecodeOptions& decode,
                        platform::CodecResult* result = nullptr, const QImage& drawn = {}, int drawnScale = 0);

// One entry of a batch resize: the JPEG source read (with decode), resized as
// above and saved to target as a progressive JPEG at quality. False, with
// result's message, when the source cannot be read or target written; target
// is then unchanged.
bool resizeJpegFile(const QString& source, const QString& target, QSize wanted, Reduction reduction, int quality,
                    const QString& temporary, const platform::JpegDecodeOptions& decode,
                    platform::CodecResult* result = nullptr);
