// The outcome of reading or writing a picture file. Callers need to tell a
// file that could not be opened (the platform's error text goes to the user)
// from a damaged one (the picture is left empty), from one too large to take
// (the file, or the picture its header claims for the data it holds) and from
// a kind we do not read.
#pragma once

#include <QString>

namespace platform {

// OverLimit: larger than the command that asked takes (its largest side),
// found from the header before anything was decoded.
enum class CodecStatus { Ok, CannotOpen, Damaged, TooLarge, OverLimit, Unsupported, CannotWrite };

struct CodecResult {
    CodecStatus status = CodecStatus::Ok;
    QString message;

    bool ok() const { return status == CodecStatus::Ok; }
    static CodecResult failure(CodecStatus s, const QString& text) { return {s, text}; }
};

// Stores a failure in *out when the caller asked for one.
inline void report(CodecResult* out, CodecStatus s, const QString& text)
{
    if (out)
        *out = CodecResult::failure(s, text);
}

} // namespace platform
