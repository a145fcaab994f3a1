// Filters that rework the whole image page in place, with the page's progress
// bar running. Each works on a copy and puts it back in one step at the end;
// the caller takes any undo snapshot it wants.
#pragma once

// offwhite over every pixel of the page.
void cleanoffwhite(int Level);

// Softens the colour edges of the whole page (OnPage) or only around the area
// the last capture cut (at blendAreaLeft, blendAreaTop, the clip's size).
void softenedges(bool OnPage, int Strength);

// Every pixel of the page 8 darker or lighter in each channel.
void darklight(bool Lighten);
