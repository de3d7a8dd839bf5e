/*
 * Gathers every page-name constant into one list for checking.
 */
#include "ui/noms_pages.h"

namespace noms_pages {

const QStringList& tous()
{
    // Built once on the first call, as QStrings in the header's order: all 80 constants, from
    // TForm1 to TForm57 and TForm59 to TForm79, with Tform33 keeping its lower-case f, then
    // TAboutBox and Tfiche_savoirs.
    static const QStringList noms = {QString(TForm1), QString(TForm2), QString(TForm3), QString(TForm4), QString(TForm5), QString(TForm6), QString(TForm7), QString(TForm8), QString(TForm9), QString(TForm10), QString(TForm11), QString(TForm12), QString(TForm13), QString(TForm14), QString(TForm15), QString(TForm16), QString(TForm17), QString(TForm18), QString(TForm19), QString(TForm20), QString(TForm21), QString(TForm22), QString(TForm23), QString(TForm24), QString(TForm25), QString(TForm26), QString(TForm27), QString(TForm28), QString(TForm29), QString(TForm30), QString(TForm31), QString(TForm32), QString(Tform33), QString(TForm34), QString(TForm35), QString(TForm36), QString(TForm37), QString(TForm38), QString(TForm39), QString(TForm40), QString(TForm41), QString(TForm42), QString(TForm43), QString(TForm44), QString(TForm45), QString(TForm46), QString(TForm47), QString(TForm48), QString(TForm49), QString(TForm50), QString(TForm51), QString(TForm52), QString(TForm53), QString(TForm54), QString(TForm55), QString(TForm56), QString(TForm57), QString(TForm59), QString(TForm60), QString(TForm61), QString(TForm62), QString(TForm63), QString(TForm64), QString(TForm65), QString(TForm66), QString(TForm67), QString(TForm68), QString(TForm69), QString(TForm70), QString(TForm71), QString(TForm72), QString(TForm73), QString(TForm74), QString(TForm75), QString(TForm76), QString(TForm77), QString(TForm78), QString(TForm79), QString(TAboutBox), QString(Tfiche_savoirs)};
    // A reference to the single static list, valid until the program ends; callers get no copy.
    return noms;
}

}  // namespace noms_pages
