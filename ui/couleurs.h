#pragma once
// Colour values written $00BBGGRR (blue in the high byte, red in the low byte).

#include <QColor>

class QWidget;
#include <QString>
#include <cstdint>

QColor couleur_bgr(std::uint32_t bbggrr);
std::uint32_t valeur_bgr(const QColor& c);

// Colours shared by many pages.
inline constexpr std::uint32_t COULEUR_FOND_PAGE = 0xFFDFDF;
inline constexpr std::uint32_t COULEUR_SELECTION = 0xDEDEBC;
inline constexpr std::uint32_t COULEUR_AC = 0x63C600;
inline constexpr std::uint32_t COULEUR_EC = 0x80FFFF;
inline constexpr std::uint32_t COULEUR_ED_NA = 0x0000FF;

// The colour an acquisition code is painted in; invalid for any other text.
QColor couleur_code_acquisition(const QString& code);

// A page's background: the widget fills itself with the colour ($00BBGGRR).
void peindre_fond_page(QWidget* w, std::uint32_t bbggrr = COULEUR_FOND_PAGE);
