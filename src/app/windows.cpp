/*
 * Makes the program's windows, keeps each behind a global pointer and deletes them at the end.
 * createWindows sets up the icon theme, fills the pointers in a fixed order and, if a callback is
 * set, reports the time each window took. destroyWindows goes through the same pointers backwards
 * and clears each one. The pointers are the state both functions share, so code that uses the
 * windows has to run between the two calls.
 */
#include "app/windows.h"

#include <QElapsedTimer>

#include "animation/animcap1.h"
#include "animation/moviedisplay.h"
#include "animation/screentest1.h"
#include "animation/scriptwriterfrm1.h"
#include "animation/soundfrm.h"
#include "animation/toolfrm.h"
#include "animation/transform1.h"
#include "app/aboutfrm1.h"
#include "app/clpform1.h"
#include "app/folderdlg1.h"
#include "app/jpop1.h"
#include "app/linkform.h"
#include "app/mydialog1.h"
#include "app/newsizefrm.h"
#include "app/pbook1.h"
#include "app/preference.h"
#include "app/prinfrm.h"
#include "app/resizeform.h"
#include "browser/cappastefrm.h"
#include "browser/cappos2.h"
#include "browser/fnamefrm1.h"
#include "browser/picform1.h"
#include "browser/protdirfrm1.h"
#include "paint/aboutform.h"
#include "paint/cappos1.h"
#include "paint/colortint1.h"
#include "paint/form3.h"
#include "paint/form4.h"
#include "paint/gradform1.h"
#include "paint/morfshapeform.h"
#include "paint/options1.h"
#include "paint/palettecolorsfrm.h"
#include "paint/rotateform.h"
#include "paint/station1.h"
#include "platform/programfolder.h"
#include "platform/stayontop.h"
#include "platform/ui/icontheme.h"
#include "scrambler/openscramfrm1.h"
#include "scrambler/savescrambfrm.h"
#include "scrambler/scramble1.h"
#include "text/fontfrm.h"

// Null until createWindows runs. Qt needs its application object before a widget can be made, so
// the windows cannot themselves be globals built at program start.
TPbook1* Pbook1 = nullptr;
Tfolderdlg1* folderdlg1 = nullptr;
TForm3* Form3 = nullptr;
Tpicform1* picform1 = nullptr;
Tmorfshapeform* morfshapeform = nullptr;
TResizeForm* ResizeForm = nullptr;
Taboutfrm1* aboutfrm1 = nullptr;
Toptions1* options1 = nullptr;
Tstation1* station1 = nullptr;
Tjpop1* jpop1 = nullptr;
TPrinfrm* Prinfrm = nullptr;
Tcappos1* cappos1 = nullptr;
TForm4* Form4 = nullptr;
Tscramble1* scramble1 = nullptr;
Tsavescrambfrm* savescrambfrm = nullptr;
TOpenScramfrm1* OpenScramfrm1 = nullptr;
TScriptwriterfrm1* Scriptwriterfrm1 = nullptr;
TFontfrm* Fontfrm = nullptr;
Tgradform1* gradform1 = nullptr;
Tcolortint1* colortint1 = nullptr;
Tnewsizefrm* newsizefrm = nullptr;
TPaletteColorsfrm* PaletteColorsfrm = nullptr;
Tlinkform* linkform = nullptr;
Tscreentest1* screentest1 = nullptr;
Tmydialog1* mydialog1 = nullptr;
TAnimCap1* AnimCap1 = nullptr;
Tclpform1* clpform1 = nullptr;
Tpreference* preference = nullptr;
TSoundfrm* Soundfrm = nullptr;
TMoviedisplay* Moviedisplay = nullptr;
Tcappastefrm* cappastefrm = nullptr;
Trotateform* rotateform = nullptr;
Tcappos2* cappos2 = nullptr;
Tprotdirfrm1* protdirfrm1 = nullptr;
Tfnamefrm1* fnamefrm1 = nullptr;
TTransform1* Transform1 = nullptr;
Taboutform* aboutform = nullptr;
TToolfrm* Toolfrm = nullptr;

// Each call makes a new set without deleting an old one, so destroyWindows has to come between two
// calls.
void createWindows(const MadeWindow& madeWindow)
{
    // Placed ahead of the first make, so that no window is constructed before the theme is set up.
    platform::ui::setUpIconTheme(platform::programFolder() + QStringLiteral("icons"));
    QElapsedTimer clock;
    // Window is deduced from the pointer's type, so the class is not named again. The text name is
    // separate and has to be kept in step by hand.
    const auto make = [&]<class Window>(Window*& slot, const char* name) {
        // Restarted for each window, so a time covers one constructor and not the sum so far.
        clock.start();
        // No parent is passed that could delete the window, so destroyWindows has to. The pointer
        // is set only when the constructor has returned.
        slot = new Window;
        if (madeWindow)
            madeWindow(name, clock.nsecsElapsed());
    };
    // The order matters to a constructor that looks at these globals: while folderdlg1 is being
    // made, Pbook1 is already set and Form3 is still null.
    make(Pbook1, "TPbook1");
    make(folderdlg1, "Tfolderdlg1");
    make(Form3, "TForm3");
    make(picform1, "Tpicform1");
    make(morfshapeform, "Tmorfshapeform");
    make(ResizeForm, "TResizeForm");
    make(aboutfrm1, "Taboutfrm1");
    make(options1, "Toptions1");
    make(station1, "Tstation1");
    make(jpop1, "Tjpop1");
    make(Prinfrm, "TPrinfrm");
    make(cappos1, "Tcappos1");
    make(Form4, "TForm4");
    make(scramble1, "Tscramble1");
    make(savescrambfrm, "Tsavescrambfrm");
    make(OpenScramfrm1, "TOpenScramfrm1");
    make(Scriptwriterfrm1, "TScriptwriterfrm1");
    make(Fontfrm, "TFontfrm");
    make(gradform1, "Tgradform1");
    make(colortint1, "Tcolortint1");
    make(newsizefrm, "Tnewsizefrm");
    make(PaletteColorsfrm, "TPaletteColorsfrm");
    make(linkform, "Tlinkform");
    make(screentest1, "Tscreentest1");
    make(mydialog1, "Tmydialog1");
    make(AnimCap1, "TAnimCap1");
    make(clpform1, "Tclpform1");
    make(preference, "Tpreference");
    make(Soundfrm, "TSoundfrm");
    make(Moviedisplay, "TMoviedisplay");
    make(cappastefrm, "Tcappastefrm");
    make(rotateform, "Trotateform");
    make(cappos2, "Tcappos2");
    make(protdirfrm1, "Tprotdirfrm1");
    make(fnamefrm1, "Tfnamefrm1");
    make(Transform1, "TTransform1");
    make(aboutform, "Taboutform");
    make(Toolfrm, "TToolfrm");
    // Called once all the pointers above have been filled.
    platform::keepOverMainWindow(Pbook1);
}

// Runs in the exact reverse of creation, so a window is deleted while those made before it still
// exist. Each pointer is cleared after its delete: a later destructor that checks it finds null,
// and a second call deletes nothing.
void destroyWindows()
{
    delete Toolfrm;
    Toolfrm = nullptr;
    delete aboutform;
    aboutform = nullptr;
    delete Transform1;
    Transform1 = nullptr;
    delete fnamefrm1;
    fnamefrm1 = nullptr;
    delete protdirfrm1;
    protdirfrm1 = nullptr;
    delete cappos2;
    cappos2 = nullptr;
    delete rotateform;
    rotateform = nullptr;
    delete cappastefrm;
    cappastefrm = nullptr;
    delete Moviedisplay;
    Moviedisplay = nullptr;
    delete Soundfrm;
    Soundfrm = nullptr;
    delete preference;
    preference = nullptr;
    delete clpform1;
    clpform1 = nullptr;
    delete AnimCap1;
    AnimCap1 = nullptr;
    delete mydialog1;
    mydialog1 = nullptr;
    delete screentest1;
    screentest1 = nullptr;
    delete linkform;
    linkform = nullptr;
    delete PaletteColorsfrm;
    PaletteColorsfrm = nullptr;
    delete newsizefrm;
    newsizefrm = nullptr;
    delete colortint1;
    colortint1 = nullptr;
    delete gradform1;
    gradform1 = nullptr;
    delete Fontfrm;
    Fontfrm = nullptr;
    delete Scriptwriterfrm1;
    Scriptwriterfrm1 = nullptr;
    delete OpenScramfrm1;
    OpenScramfrm1 = nullptr;
    delete savescrambfrm;
    savescrambfrm = nullptr;
    delete scramble1;
    scramble1 = nullptr;
    delete Form4;
    Form4 = nullptr;
    delete cappos1;
    cappos1 = nullptr;
    delete Prinfrm;
    Prinfrm = nullptr;
    delete jpop1;
    jpop1 = nullptr;
    delete station1;
    station1 = nullptr;
    delete options1;
    options1 = nullptr;
    delete aboutfrm1;
    aboutfrm1 = nullptr;
    delete ResizeForm;
    ResizeForm = nullptr;
    delete morfshapeform;
    morfshapeform = nullptr;
    delete picform1;
    picform1 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete folderdlg1;
    folderdlg1 = nullptr;
    // Made first and deleted last, so it is there during the constructor and destructor of every
    // other window.
    delete Pbook1;
    Pbook1 = nullptr;
}
