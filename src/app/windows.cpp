#include "app/windows.h"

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

void createWindows()
{
    platform::ui::setUpIconTheme(platform::programFolder() + QStringLiteral("icons"));
    Pbook1 = new TPbook1;
    folderdlg1 = new Tfolderdlg1;
    Form3 = new TForm3;
    picform1 = new Tpicform1;
    morfshapeform = new Tmorfshapeform;
    ResizeForm = new TResizeForm;
    aboutfrm1 = new Taboutfrm1;
    options1 = new Toptions1;
    station1 = new Tstation1;
    jpop1 = new Tjpop1;
    Prinfrm = new TPrinfrm;
    cappos1 = new Tcappos1;
    Form4 = new TForm4;
    scramble1 = new Tscramble1;
    savescrambfrm = new Tsavescrambfrm;
    OpenScramfrm1 = new TOpenScramfrm1;
    Scriptwriterfrm1 = new TScriptwriterfrm1;
    Fontfrm = new TFontfrm;
    gradform1 = new Tgradform1;
    colortint1 = new Tcolortint1;
    newsizefrm = new Tnewsizefrm;
    PaletteColorsfrm = new TPaletteColorsfrm;
    linkform = new Tlinkform;
    screentest1 = new Tscreentest1;
    mydialog1 = new Tmydialog1;
    AnimCap1 = new TAnimCap1;
    clpform1 = new Tclpform1;
    preference = new Tpreference;
    Soundfrm = new TSoundfrm;
    Moviedisplay = new TMoviedisplay;
    cappastefrm = new Tcappastefrm;
    rotateform = new Trotateform;
    cappos2 = new Tcappos2;
    protdirfrm1 = new Tprotdirfrm1;
    fnamefrm1 = new Tfnamefrm1;
    Transform1 = new TTransform1;
    aboutform = new Taboutform;
    Toolfrm = new TToolfrm;
    platform::keepOverMainWindow(Pbook1);
}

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
    delete Pbook1;
    Pbook1 = nullptr;
}
