// The tool codes and the sets of codes that share a mouse family on the page.
#pragma once

namespace toolcodes {

constexpr int None = 0;
constexpr int Eraser = 1;
constexpr int PaintBrush = 2;
constexpr int Pencil = 3;
constexpr int Pen = 4;
constexpr int Rectangle = 5;
constexpr int FilledRectangle = 6;
constexpr int Polygon = 7;
constexpr int FilledPolygon = 8;
constexpr int RoundRect = 9;
constexpr int FilledRoundRect = 10;
constexpr int Line = 11;
constexpr int Bezier = 12;
constexpr int Circle = 13;
constexpr int FilledCircle = 14;
constexpr int Spray = 15;
constexpr int FloodFill = 16;
constexpr int ColorSampler = 17;
constexpr int ColorReplacer = 18;
constexpr int ReplacerPolygon = 19;
constexpr int Marker = 20;
constexpr int LassoOutline = 21;
constexpr int RectangleOutline = 22;
constexpr int Cut = 23;
constexpr int CaptureCircle = 24;
constexpr int SpecialCircle = 25;
constexpr int ZoomTab = 31;
constexpr int MoverFirst = 101;
constexpr int MoverLast = 108;
constexpr int SpecialArea = 109;
constexpr int GradientGlobe = 152;
constexpr int HorizontalGradientFill = 153;
constexpr int VerticalGradientFill = 154;
constexpr int HorizontalGradientRect = 155;
constexpr int VerticalGradientRect = 156;
constexpr int GradientFrame = 157;
constexpr int ClearImage = 199; // a pen set-up only, never a stored tool
constexpr int ZoomSpot8 = 200;
constexpr int ZoomSpot4 = 201;
constexpr int ZoomSpot2 = 202;
constexpr int ClipReplace = 217;
constexpr int SpecialRectangle = 229;

constexpr bool isMover(int c) { return c >= MoverFirst && c <= MoverLast; }
constexpr bool isZoomSpot(int c) { return c >= ZoomSpot8 && c <= ZoomSpot2; }

// Drawn with a rubber band while dragged.
constexpr bool inBandSet(int c)
{
    return (c >= 5 && c <= 11) || c == 13 || c == 14 || c == 19 || c == 21 || c == 24 || c == 25
        || (c >= MoverFirst && c <= SpecialArea) || c == 152 || (c >= 155 && c <= 157);
}

// Pressed, moved and released through strokeDown, strokeMove and strokeUp.
constexpr bool inStrokeSet(int c)
{
    return c == 7 || c == 8 || c == 11 || c == 15 || c == 16 || isMover(c) || c == 153 || c == 154;
}

// Dragged as a figure from the press point to the release point.
constexpr bool inShapeSet(int c)
{
    return c == 5 || c == 6 || c == 9 || c == 10 || c == 13 || c == 14 || c == 24 || c == 25
        || c == 152 || (c >= 155 && c <= 157);
}

constexpr bool inBoxSet(int c) { return c == 22 || c == 23 || c == 229; }
constexpr bool inOutlineSet(int c) { return c == 19 || c == 21 || c == 109; }

// Shapes drawn as an outline only (clear brush).
constexpr bool isOutlineShape(int c) { return c == 5 || c == 9 || c == 13 || c == 24; }
constexpr bool isFilledShape(int c) { return c == 6 || c == 10 || c == 14 || c == 152; }
constexpr bool isRoundRectShape(int c) { return c == 9 || c == 10; }
constexpr bool isEllipseShape(int c) { return c == 13 || c == 14 || c == 24 || c == 25 || c == 152; }

} // namespace toolcodes
