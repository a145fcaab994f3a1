#include "platform/codecs/metafile/gdiobjects.h"

#include <algorithm>

namespace platform::metafile {

std::optional<GdiObject> stockObject(std::uint32_t number)
{
    auto brush = [](TColor c, std::uint32_t kind = BrushSolid) { return BrushSpec{kind, c, 0, {}}; };
    auto font = [](const char* face) { return FontSpec{-12, 0, 400, false, false, false, QString::fromLatin1(face)}; };
    switch (number) {
    case 0: return brush(colors::white);
    case 1: return brush(makeTColor(0xC0, 0xC0, 0xC0));
    case 2: return brush(makeTColor(0x80, 0x80, 0x80));
    case 3: return brush(makeTColor(0x40, 0x40, 0x40));
    case 4: return brush(colors::black);
    case 5: return brush(colors::white, BrushNull);
    case 6: return PenSpec{PenSolid, 0, colors::white};
    case 7: return PenSpec{PenSolid, 0, colors::black};
    case 8: return PenSpec{PenNull, 0, colors::black};
    case 10: case 11: case 16: return font("Courier New");
    case 12: case 13: case 14: case 17: return font("Arial");
    case 18: return brush(colors::white);
    case 19: return PenSpec{PenSolid, 0, colors::black};
    default: return std::nullopt;
    }
}

ObjectTable::ObjectTable(std::size_t size) : slots_(size) {}

bool ObjectTable::put(std::size_t index, GdiObject object)
{
    if (index >= slots_.size())
        return false;
    for (; unused_ < index; ++unused_)
        freed_.push(unused_);
    unused_ = std::max(unused_, index + 1);
    slots_[index] = std::move(object);
    return true;
}

bool ObjectTable::putInFirstFree(GdiObject object)
{
    while (!freed_.empty() && slots_[freed_.top()])
        freed_.pop();
    if (!freed_.empty()) {
        const std::size_t index = freed_.top();
        freed_.pop();
        return put(index, std::move(object));
    }
    return put(unused_, std::move(object));
}

const GdiObject* ObjectTable::at(std::size_t index) const
{
    if (index >= slots_.size() || !slots_[index])
        return nullptr;
    return &*slots_[index];
}

void ObjectTable::remove(std::size_t index)
{
    if (index >= slots_.size() || !slots_[index])
        return;
    slots_[index].reset();
    freed_.push(index);
}

} // namespace platform::metafile
