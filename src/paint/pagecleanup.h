// Filters that rework the whole image page in place, with the page's progress
// bar running.
#pragma once

// offwhite over every pixel of the page; the page changes in one step at the
// end. The caller takes any undo snapshot it wants.
void cleanoffwhite(int Level);
