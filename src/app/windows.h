// Every window of the program, created once at start-up in a fixed order and
// reachable through one global pointer each until the program ends.
#pragma once

#include <functional>

class TPbook1;
class Tfolderdlg1;
class TForm3;
class Tpicform1;
class Tmorfshapeform;
class TResizeForm;
class Taboutfrm1;
class Toptions1;
class Tstation1;
class Tjpop1;
class TPrinfrm;
class Tcappos1;
class TForm4;
class Tscramble1;
class Tsavescrambfrm;
class TOpenScramfrm1;
class TScriptwriterfrm1;
class TFontfrm;
class Tgradform1;
class Tcolortint1;
class Tnewsizefrm;
class TPaletteColorsfrm;
class Tlinkform;
class Tscreentest1;
class Tmydialog1;
class TAnimCap1;
class Tclpform1;
class Tpreference;
class TSoundfrm;
class TMoviedisplay;
class Tcappastefrm;
class Trotateform;
class Tcappos2;
class Tprotdirfrm1;
class Tfnamefrm1;
class TTransform1;
class Taboutform;
class TToolfrm;

extern TPbook1* Pbook1;
extern Tfolderdlg1* folderdlg1;
extern TForm3* Form3;
extern Tpicform1* picform1;
extern Tmorfshapeform* morfshapeform;
extern TResizeForm* ResizeForm;
extern Taboutfrm1* aboutfrm1;
extern Toptions1* options1;
extern Tstation1* station1;
extern Tjpop1* jpop1;
extern TPrinfrm* Prinfrm;
extern Tcappos1* cappos1;
extern TForm4* Form4;
extern Tscramble1* scramble1;
extern Tsavescrambfrm* savescrambfrm;
extern TOpenScramfrm1* OpenScramfrm1;
extern TScriptwriterfrm1* Scriptwriterfrm1;
extern TFontfrm* Fontfrm;
extern Tgradform1* gradform1;
extern Tcolortint1* colortint1;
extern Tnewsizefrm* newsizefrm;
extern TPaletteColorsfrm* PaletteColorsfrm;
extern Tlinkform* linkform;
extern Tscreentest1* screentest1;
extern Tmydialog1* mydialog1;
extern TAnimCap1* AnimCap1;
extern Tclpform1* clpform1;
extern Tpreference* preference;
extern TSoundfrm* Soundfrm;
extern TMoviedisplay* Moviedisplay;
extern Tcappastefrm* cappastefrm;
extern Trotateform* rotateform;
extern Tcappos2* cappos2;
extern Tprotdirfrm1* protdirfrm1;
extern Tfnamefrm1* fnamefrm1;
extern TTransform1* Transform1;
extern Taboutform* aboutform;
extern TToolfrm* Toolfrm;

// Creates all windows hidden, the main window first; each creation handler
// runs as its window is made. madeWindow, when given, is told each window's
// class and the nanoseconds its creation took, as it is made.
using MadeWindow = std::function<void(const char* window, long long nanoseconds)>;
void createWindows(const MadeWindow& madeWindow = {});
// Destroys them, last first, without running any close handler.
void destroyWindows();
