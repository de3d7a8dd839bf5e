/*
 * Declares the object names as compile-time Latin-1 constants, each spelt exactly as its
 * identifier, and declares tous, which lists all of them. Being inline constexpr, each constant
 * has one definition shared by every file that includes the header, and building one costs nothing
 * at run time.
 */
#pragma once
// The object name of every window of the program, declared once: each window
// names itself with its constant and the pages that switch to another find it
// through page_nommee (ui/pages.h) with the same constant, so a misspelt name
// does not compile.

#include <QLatin1String>
#include <QStringList>

namespace noms_pages {
// A QLatin1String only points at its literal and its length, so nothing is allocated; each value
// is its identifier's own text, letter for letter.
inline constexpr QLatin1String TForm1{"TForm1"};
inline constexpr QLatin1String TForm2{"TForm2"};
inline constexpr QLatin1String TForm3{"TForm3"};
inline constexpr QLatin1String TForm4{"TForm4"};
inline constexpr QLatin1String TForm5{"TForm5"};
inline constexpr QLatin1String TForm6{"TForm6"};
inline constexpr QLatin1String TForm7{"TForm7"};
inline constexpr QLatin1String TForm8{"TForm8"};
inline constexpr QLatin1String TForm9{"TForm9"};
inline constexpr QLatin1String TForm10{"TForm10"};
inline constexpr QLatin1String TForm11{"TForm11"};
inline constexpr QLatin1String TForm12{"TForm12"};
inline constexpr QLatin1String TForm13{"TForm13"};
inline constexpr QLatin1String TForm14{"TForm14"};
inline constexpr QLatin1String TForm15{"TForm15"};
inline constexpr QLatin1String TForm16{"TForm16"};
inline constexpr QLatin1String TForm17{"TForm17"};
inline constexpr QLatin1String TForm18{"TForm18"};
inline constexpr QLatin1String TForm19{"TForm19"};
inline constexpr QLatin1String TForm20{"TForm20"};
inline constexpr QLatin1String TForm21{"TForm21"};
inline constexpr QLatin1String TForm22{"TForm22"};
inline constexpr QLatin1String TForm23{"TForm23"};
inline constexpr QLatin1String TForm24{"TForm24"};
inline constexpr QLatin1String TForm25{"TForm25"};
inline constexpr QLatin1String TForm26{"TForm26"};
inline constexpr QLatin1String TForm27{"TForm27"};
inline constexpr QLatin1String TForm28{"TForm28"};
inline constexpr QLatin1String TForm29{"TForm29"};
inline constexpr QLatin1String TForm30{"TForm30"};
inline constexpr QLatin1String TForm31{"TForm31"};
inline constexpr QLatin1String TForm32{"TForm32"};
// Spelt with a lower-case f in both identifier and value: the window's object name is "Tform33",
// and code must name this constant, since no TForm33 is declared.
inline constexpr QLatin1String Tform33{"Tform33"};
inline constexpr QLatin1String TForm34{"TForm34"};
inline constexpr QLatin1String TForm35{"TForm35"};
inline constexpr QLatin1String TForm36{"TForm36"};
inline constexpr QLatin1String TForm37{"TForm37"};
inline constexpr QLatin1String TForm38{"TForm38"};
inline constexpr QLatin1String TForm39{"TForm39"};
inline constexpr QLatin1String TForm40{"TForm40"};
inline constexpr QLatin1String TForm41{"TForm41"};
inline constexpr QLatin1String TForm42{"TForm42"};
inline constexpr QLatin1String TForm43{"TForm43"};
inline constexpr QLatin1String TForm44{"TForm44"};
inline constexpr QLatin1String TForm45{"TForm45"};
inline constexpr QLatin1String TForm46{"TForm46"};
inline constexpr QLatin1String TForm47{"TForm47"};
inline constexpr QLatin1String TForm48{"TForm48"};
inline constexpr QLatin1String TForm49{"TForm49"};
inline constexpr QLatin1String TForm50{"TForm50"};
inline constexpr QLatin1String TForm51{"TForm51"};
inline constexpr QLatin1String TForm52{"TForm52"};
inline constexpr QLatin1String TForm53{"TForm53"};
inline constexpr QLatin1String TForm54{"TForm54"};
inline constexpr QLatin1String TForm55{"TForm55"};
inline constexpr QLatin1String TForm56{"TForm56"};
inline constexpr QLatin1String TForm57{"TForm57"};
// The numbering goes from TForm57 straight to TForm59; no constant bears 58.
inline constexpr QLatin1String TForm59{"TForm59"};
inline constexpr QLatin1String TForm60{"TForm60"};
inline constexpr QLatin1String TForm61{"TForm61"};
inline constexpr QLatin1String TForm62{"TForm62"};
inline constexpr QLatin1String TForm63{"TForm63"};
inline constexpr QLatin1String TForm64{"TForm64"};
inline constexpr QLatin1String TForm65{"TForm65"};
inline constexpr QLatin1String TForm66{"TForm66"};
inline constexpr QLatin1String TForm67{"TForm67"};
inline constexpr QLatin1String TForm68{"TForm68"};
inline constexpr QLatin1String TForm69{"TForm69"};
inline constexpr QLatin1String TForm70{"TForm70"};
inline constexpr QLatin1String TForm71{"TForm71"};
inline constexpr QLatin1String TForm72{"TForm72"};
inline constexpr QLatin1String TForm73{"TForm73"};
inline constexpr QLatin1String TForm74{"TForm74"};
inline constexpr QLatin1String TForm75{"TForm75"};
inline constexpr QLatin1String TForm76{"TForm76"};
inline constexpr QLatin1String TForm77{"TForm77"};
inline constexpr QLatin1String TForm78{"TForm78"};
inline constexpr QLatin1String TForm79{"TForm79"};
// The last two names carry no number; tous ends with them in this order.
inline constexpr QLatin1String TAboutBox{"TAboutBox"};
// tous lists these constants by hand in the .cpp file, so a constant added here is absent from
// that list until it is written there too.
inline constexpr QLatin1String Tfiche_savoirs{"Tfiche_savoirs"};

// Every name above, for the registry's check.
const QStringList& tous();
}  // namespace noms_pages
