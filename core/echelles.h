#pragma once
// Mark scales (letters, levels, rates), the acquisition code, the knowledge-item
// tally and the test whether a TP was already graded.

#include <QString>
#include <QStringList>

struct fichier_suivi;

// Letter 'A'..'E' of a mark /20; QChar() (no letter) below 0 or above 20.
QChar note_en_lettre(double x);
// Level 5..1 of a mark; 0 (no level) above 20.
int note_en_niveau(double x);
// Rate 0, 0.25, 0.5, 0.75, 1; -1.0 (no rate) above 20.
double note_en_taux(double x);
void taux_en_lettre(QString& texte, double taux);

// n evaluations, v validations, thresholds N2 and N1 as given, s the sum of marks.
QString code_acquisition(int n, int v, int n2, int n1, double s);
// Every code code_acquisition gives.
inline const QStringList CODES_ACQUISITION = {QStringLiteral("NA"), QStringLiteral("EC"), QStringLiteral("ED"),
                                              QStringLiteral("AC")};

// Thresholds of competence line i (1..80) with the unset value -1 read as its
// default: 8 for N1, 2 for N2, 12 for N3.
struct seuils_effectifs {
    int n1;
    int n2;
    int n3;
};
constexpr int SEUIL_N1_DEFAUT = 8;
constexpr int SEUIL_N2_DEFAUT = 2;
constexpr int SEUIL_N3_DEFAUT = 12;
int seuil_ou_defaut(int valeur, int defaut);
seuils_effectifs seuils_de(const fichier_suivi& f, int ligne);

// Counts a knowledge item in the tally of class year c and group g of the open
// record. A new text on a full tally (350 entries) is not stored: returns false.
bool ajouter_savoir(int c, int g, const QString& texte);
bool ajouter_savoir(fichier_suivi& f, int c, int g, const QString& texte);

bool TP_deja_evalue(const QString& titre);
