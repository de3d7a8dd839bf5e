/*
 * Converts between numbers and text strictly, with no locale. lire_entier checks and accumulates
 * the digits itself in 64 bits. lire_reel first tries an exact fast path for plain forms, then
 * checks the characters itself before handing the text to the C-locale conversion. On any failure
 * the output value is left untouched, and a null output pointer is allowed.
 */
#include "core/nombres.h"

#include <algorithm>

#include <cstdint>

#include <QLocale>

#include <limits>

namespace {

bool chiffre(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// Accepts an optional sign followed by at least one digit, so "", "+" and "-" fail.
bool lire_entier(const QString& texte, int* valeur)
{
    qsizetype i = 0;
    if (i < texte.size() && (texte[i] == u'-' || texte[i] == u'+'))
        ++i;
    if (i == texte.size())
        return false;
    qint64 v = 0;
    for (qsizetype k = i; k < texte.size(); ++k) {
        if (!chiffre(texte[k]))
            return false;
        v = v * 10 + (texte[k].unicode() - u'0');
        // Stops once past INT_MAX + 1, so the 64-bit value never overflows. This keeps
        // "-2147483648" for the range check, which accepts it, while "2147483648" is rejected
        // there.
        if (v > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    // texte is not empty here, since a text without digits already returned false.
    if (texte[0] == u'-')
        v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    if (valeur)
        *valeur = int(v);
    return true;
}

namespace {

// The plain forms "123" and "12.75" (no sign, no needless leading zero, at most
// 15 digits): the digits make an exact integer and the power of ten is exact,
// so one division gives the correctly rounded value, the one the full
// conversion gives.
bool lire_reel_simple(const QString& texte, double* valeur)
{
    static constexpr double puissances[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const qsizetype n = texte.size();
    // At most 15 digits plus one point.
    if (n == 0 || n > 16)
        return false;
    std::int64_t m = 0;
    int chiffres = 0, decimales = 0, entiers = 0;
    bool point = false;
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = texte[k].unicode();
        if (c >= u'0' && c <= u'9') {
            m = m * 10 + (c - u'0');
            ++chiffres;
            if (point)
                ++decimales;
            else
                ++entiers;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Rejects ".5", "5.", "012" and more than 15 digits, but keeps "0.5". For "12.75", m = 1275
    // and decimales = 2, so the value is 1275 / 100.
    if (entiers == 0 || (point && decimales == 0) || chiffres > 15 || (entiers > 1 && texte[0] == u'0'))
        return false;
    if (valeur)
        *valeur = double(m) / puissances[decimales];
    return true;
}

}  // namespace

bool lire_reel(const QString& texte, double* valeur)
{
    if (lire_reel_simple(texte, valeur))
        return true;
    // Only an optional sign, digits and at most one point pass, so exponents and blanks are
    // refused before QLocale sees them. "-0.5", "007" and "5." reach the conversion.
    qsizetype i = 0;
    if (i < texte.size() && (texte[i] == u'-' || texte[i] == u'+'))
        ++i;
    int chiffres = 0;
    int points = 0;
    for (qsizetype k = i; k < texte.size(); ++k) {
        if (chiffre(texte[k]))
            ++chiffres;
        else if (texte[k] == u'.')
            ++points;
        else
            return false;
    }
    if (chiffres == 0 || points > 1)
        return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(texte, &ok);
    if (!ok)
        return false;
    if (valeur)
        *valeur = v;
    return true;
}

QString ecrire_reel(double x, int decimales)
{
    // QString::number uses '.' whatever the locale.
    return QString::number(x, 'f', decimales);
}

QString ecrire_entier(int n)
{
    return QString::number(n);
}

bool que_des_chiffres(const QString& texte)
{
    // all_of is true on an empty range, so "" counts as digits only.
    return std::all_of(texte.cbegin(), texte.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
