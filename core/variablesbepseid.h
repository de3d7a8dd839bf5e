#pragma once
// The TP work sheet: its stored record (the exact content of a .SEN file), the
// sheet globals, the file codec and the computations the sheet page runs.

#include <QString>
#include <QStringList>

#include "core/variables.h"

// One work sheet: eight header texts, eight blocks of 15 lines, two index bytes.
struct enregistrement_fiche {
    chaine<255> repere;
    chaine<255> niveau;
    chaine<255> champ_professionnel;
    chaine<255> type_activite;
    chaine<255> systeme;
    chaine<255> lieu;
    chaine<255> temps_prevu;
    chaine<255> centre_interet;
    tab1<chaine<255>, 15> prerequis;
    tab1<chaine<255>, 15> en_ayant;
    tab1<chaine<255>, 15> on_demande;
    tab1<chaine<255>, 15> criteres_evaluation;
    tab1<chaine<255>, 15> evaluation;
    tab1<chaine<255>, 15> taches;
    tab1<chaine<255>, 15> savoirs;
    tab1<chaine<255>, 15> competences;
    u8 index_champ_professionnel;
    u8 index_type_activite;
};
static_assert(sizeof(enregistrement_fiche) == 32770);
static_assert(offsetof(enregistrement_fiche, niveau) == 256);
static_assert(offsetof(enregistrement_fiche, champ_professionnel) == 512);
static_assert(offsetof(enregistrement_fiche, type_activite) == 768);
static_assert(offsetof(enregistrement_fiche, systeme) == 1024);
static_assert(offsetof(enregistrement_fiche, lieu) == 1280);
static_assert(offsetof(enregistrement_fiche, temps_prevu) == 1536);
static_assert(offsetof(enregistrement_fiche, centre_interet) == 1792);
static_assert(offsetof(enregistrement_fiche, prerequis) == 2048);
static_assert(offsetof(enregistrement_fiche, en_ayant) == 5888);
static_assert(offsetof(enregistrement_fiche, on_demande) == 9728);
static_assert(offsetof(enregistrement_fiche, criteres_evaluation) == 13568);
static_assert(offsetof(enregistrement_fiche, evaluation) == 17408);
static_assert(offsetof(enregistrement_fiche, taches) == 21248);
static_assert(offsetof(enregistrement_fiche, savoirs) == 25088);
static_assert(offsetof(enregistrement_fiche, competences) == 28928);
static_assert(offsetof(enregistrement_fiche, index_champ_professionnel) == 32768);
static_assert(offsetof(enregistrement_fiche, index_type_activite) == 32769);

constexpr qint64 TAILLE_FICHE = sizeof(enregistrement_fiche);

// The sheet globals.
extern enregistrement_fiche fiche_courante;  // starts all zero, lives for the run
// Activity types handed over when the application closes ("Fermer l'application ?"
// answered Yes) and offered by a sheet page built afterwards in the same run.
extern QStringList types_activites_fiche;
extern int index_type_activite_precedent;

// The eight activity types a first start offers.
QStringList types_activites_depart();
// The types a new sheet page offers: the handed-over ones when there are any.
QStringList types_activites_proposes();

// Lengths of every text and line set to 0; the index bytes keep their values.
void vider_fiche(enregistrement_fiche& f);
void vider_fiche();

// Reads a whole SEN file into the target. Accepted only when the file is exactly
// 32,770 bytes and fully read; otherwise the target keeps its bytes and *erreur
// receives a French message naming the file.
bool lire_fichier_fiche(const QString& chemin, enregistrement_fiche& cible, QString* erreur = nullptr);
// Writes the record whole (a failed write leaves the previous file intact and
// gives a French message naming the file).
bool ecrire_fichier_fiche(const QString& chemin, const enregistrement_fiche& f, QString* erreur = nullptr);

// What the sheet page shows, as plain values. A block holds the lines its memo
// displays; a position of -1 is a combo without selection.
enum bloc_fiche { PREREQUIS, EN_AYANT, ON_DEMANDE, CRITERES_EVALUATION, EVALUATION, TACHES, SAVOIRS, COMPETENCES };
constexpr int NB_BLOCS_FICHE = 8;
struct contenu_fiche {
    QString repere;
    QString niveau;
    QString champ_professionnel;
    int index_champ_professionnel = 0;
    QString type_activite;
    int index_type_activite = 0;
    QString systeme;
    QString lieu;
    QString temps_prevu;
    QString centre_interet;
    QStringList blocs[NB_BLOCS_FICHE];  // in record order
};

// The number of lines of a block that reach the record: 7 or 11.
int lignes_enregistrees(bloc_fiche b);
// The block's lines in the record.
tab1<chaine<255>, 15>& bloc(enregistrement_fiche& f, bloc_fiche b);
const tab1<chaine<255>, 15>& bloc(const enregistrement_fiche& f, bloc_fiche b);

// The index byte of a combo position: its low byte, 255 without selection.
u8 octet_index(int position);

// Page to record: header texts, the index bytes, lines 1..7 (1..11) of each
// block (empty where the memo has fewer); lines 8..15 (12..15) keep their bytes.
void copier_fiche(const contenu_fiche& c, enregistrement_fiche& f);

// Record to page, as an open fills it: the texts, the index bytes as positions,
// and the non-empty lines 1..15 of each block (blank lines close up).
contenu_fiche contenu_depuis_fiche(const enregistrement_fiche& f);
// Position 0, 1, 2 of a stored level that is exactly "Seconde", "Première" or
// "Terminale"; -1 otherwise (the level shown stays).
int position_niveau(const QString& niveau);

// Counts each non-empty knowledge line into the tally of class year `classe`
// (1..3): position 0 of the group combo group 1, 1 group 2, 2 both, any other
// none. Sets suivi_modifie when a line was counted; returns the lines counted.
int associer_savoirs_fiche(fichier_suivi& f, const QStringList& savoirs, int classe, int position_groupe);

// The group combo after a tracking file opened: the two group names ("1", "2"
// when empty), then "TC".
QStringList groupes_fiche(const fichier_suivi& f);
