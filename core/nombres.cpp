#include "core/nombres.h"

#include <QLocale>

#include <limits>

namespace {

bool chiffre(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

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
        if (v > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (texte[0] == u'-')
        v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    if (valeur)
        *valeur = int(v);
    return true;
}

bool lire_reel(const QString& texte, double* valeur)
{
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
    return QString::number(x, 'f', decimales);
}

QString ecrire_entier(int n)
{
    return QString::number(n);
}
