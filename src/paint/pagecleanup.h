// Filters that rework the whole image page in place, with a progress bar
// running. Each works on a copy and puts it back in one step at the end; the
// caller takes any undo snapshot it wants.
#pragma once

class ImagePage;
class QProgressBar;
class QRect;

// cleanedUpColour over every pixel of the page.
void cleanUpPageOffWhite(ImagePage& page, QProgressBar* progressBar, int level);

// Softens the colour edges of the whole page, or only around area (the area
// the last capture cut) when one is given.
void softenPageEdges(ImagePage& page, QProgressBar* progressBar, int strength, const QRect* area = nullptr);

// Every pixel of the page 8 darker or lighter in each channel.
void lightenOrDarkenPage(ImagePage& page, QProgressBar* progressBar, bool lighten);
