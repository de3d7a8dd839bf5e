/*
 * Converts marks out of 20 into letters, levels and rates, derives an acquisition code from
 * evaluation counts and thresholds, and updates the per-class knowledge tally and the TP lookup in
 * the shared tracking record.
 */
#include "core/echelles.h"

#include <limits>

#include "core/cp1252.h"
#include "core/variables.h"

// Boundaries belong to the higher letter: 16 gives A, 15.9 gives B and 4 gives D.
QChar note_en_lettre(double x)
{
    if (x < 0 || x > 20)
        return QChar();
    if (x >= 16)
        return u'A';
    if (x >= 12)
        return u'B';
    if (x >= 8)
        return u'C';
    if (x >= 4)
        return u'D';
    return u'E';
}

// Here boundaries fall to the lower level: 16 gives 2 and 4 gives 5; any negative mark also gives
// 5.
int note_en_niveau(double x)
{
    if (x <= 4)
        return 5;
    if (x <= 8)
        return 4;
    if (x <= 12)
        return 3;
    if (x <= 16)
        return 2;
    if (x <= 20)
        return 1;
    return 0;
}

double note_en_taux(double x)
{
    if (x <= 4)
        return 0.0;
    if (x <= 8)
        return 0.25;
    if (x <= 12)
        return 0.5;
    if (x <= 16)
        return 0.75;
    if (x <= 20)
        return 1.0;
    return -1.0;
}

// Only the five exact rates note_en_taux returns match; any other value leaves texte unchanged.
void taux_en_lettre(QString& texte, double taux)
{
    if (taux == 0.0)
        texte = QStringLiteral("E");
    else if (taux == 0.25)
        texte = QStringLiteral("D");
    else if (taux == 0.5)
        texte = QStringLiteral("C");
    else if (taux == 0.75)
        texte = QStringLiteral("B");
    else if (taux == 1.0)
        texte = QStringLiteral("A");
}

// Later tests override earlier ones. Example: n = 3, v = 1, n2 = 2, n1 = 8, s = 18 gives EC, then
// the mean 6 is below 8 so ED, and n reaches n2 so NA. With n = 0 only the v >= n2 test can set a
// code; otherwise the result is empty.
QString code_acquisition(int n, int v, int n2, int n1, double s)
{
    QString code;
    if (n != 0)
        code = QStringLiteral("EC");
    if (v >= n2)
        code = QStringLiteral("AC");
    // The mean exists only with at least one evaluation.
    const bool sous_minimum = n != 0 && n1 > s / n;
    if (sous_minimum)
        code = QStringLiteral("ED");
    if (n >= n2 && sous_minimum)
        code = QStringLiteral("NA");
    return code;
}

int seuil_ou_defaut(int valeur, int defaut)
{
    return valeur == -1 ? defaut : valeur;
}

seuils_effectifs seuils_de(const fichier_suivi& f, int ligne)
{
    // Reads the three threshold arrays at index ligne, each -1 becoming its default.
    const seuils_competences& s = f.parametres.seuils;
    return {seuil_ou_defaut(s.moyenne_mini[ligne], SEUIL_N1_DEFAUT),
            seuil_ou_defaut(s.nb_validations[ligne], SEUIL_N2_DEFAUT),
            seuil_ou_defaut(s.note_validation[ligne], SEUIL_N3_DEFAUT)};
}

bool ajouter_savoir(fichier_suivi& f, int c, int g, const QString& texte)
{
    auto& compteurs = f.compteurs_savoirs[c][g];
    int dernier = 0;
    // Finds the highest used slot; slots are 1-based and a new text always goes right after it.
    for (int k = NB_SAVOIRS_TALLY; k >= 1; --k)
        if (!compteurs[k].texte.vide()) {
            dernier = k;
            break;
        }
    int trouve = 0;
    const QString cherche = texte.left(255);
    // A text the stored encoding holds whole is compared as stored bytes,
    // encoded once; any other one can only match through its decoded form.
    if (representable_cp1252(cherche)) {
        chaine<255> cle{};
        cle.affecter(cherche);
        // When several slots hold the text, the last match is the one counted.
        for (int k = 1; k <= dernier; ++k)
            if (compteurs[k].texte == cle)
                trouve = k;
    } else {
        for (int k = 1; k <= dernier; ++k)
            if (compteurs[k].texte.texte() == cherche)
                trouve = k;
    }
    if (trouve == 0) {
        if (dernier >= NB_SAVOIRS_TALLY)
            return false;
        trouve = dernier + 1;
        compteurs[trouve].texte = cherche;
    }
    // The count comes from the file: a damaged or edited file may hold any
    // value, so the count stops at the largest one instead of wrapping round.
    if (compteurs[trouve].nombre < std::numeric_limits<i32>::max())
        compteurs[trouve].nombre += 1;
    return true;
}

bool ajouter_savoir(int c, int g, const QString& texte)
{
    return ajouter_savoir(suivi, c, g, texte);
}

bool TP_deja_evalue(const QString& titre)
{
    chaine<50> cle{};
    cle.affecter(titre);
    const bool trop_long = titre.size() > 50;
    if (trop_long)
        return false;  // a stored title holds at most 50 characters
    // Scans every student of every class, every semester and every TP result for the exact stored
    // title.
    for (const auto& classe : suivi.eleves)
        for (const enregistrement_eleve& e : classe)
            for (const auto& semestre : e.resultats)
                for (const resultat_TP& r : semestre)
                    if (r.titre_TP == cle)
                        return true;
    return false;
}
