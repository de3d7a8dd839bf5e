#pragma once
// The class marks table, without widgets: the period check of its chooser, the
// year's TP list and its repeats, the TP selection and its LIS file, the table of
// marks and averages in the grading style, and the layout of its printout.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

struct fichier_suivi;

// ---- The TP selection over the year ----

inline constexpr int NB_TP_SELECTIONNES = 60;
inline constexpr int LONGUEUR_TITRE_SELECTION = 50;
// TP columns of the marks table: a selection of more titles cannot be shown.
inline constexpr int NB_COLONNES_TP_NOTES = 28;

// The titles chosen on the selection page, in list order (at most 60, each of
// at most 50 characters).
extern QStringList TP_selectionnes;

// The titles of a list as a selection stores them: each cut to 50 characters;
// none at all when the list holds more than 60.
QStringList titres_selection(const QStringList& liste);

// ---- Chooser ----

// "Notes des TP de la classe de 2nd ", "... de première ", "... de terminale ".
QString titre_page_notes(int classe);
// The message of an empty period, or an empty text when the period has a TP:
// per semester, a titled TP slot in semester semestre_de(classe, semestre_annee)
// ("Pas de TP pour ce semestre."); over the year, one in either semester of the
// class year ("Pas de TP sur l'année.").
QString message_periode_sans_TP(const fichier_suivi& f, int classe, int semestre_annee, bool par_semestre);

// ---- Selection page ----

// "Choisir les TP de la classe de Seconde sur l'année " (Première, Terminale).
QString titre_selection_TP(int classe);
// The titles of the TP slots of both semesters of the class year, in slot order,
// first semester first, leaving out untitled slots and exam TPs.
QStringList TP_de_l_annee(const fichier_suivi& f, int classe);
// The repeats of a list, compared without regard to case: a title present k
// times is named k - 1 times (the later spellings, from the end of the list).
QStringList doublons_TP(const QStringList& titres);
// "Les fichiers a, b,  sont en doublons, il n'est pas posible de calculer ..."
QString message_doublons(const QStringList& doublons);

// Source numbers of the selection page's two lists in the drag data.
inline constexpr int LISTE_TP_ANNEE = 1;
inline constexpr int LISTE_TP_CHOISIS = 2;
inline constexpr char FORMAT_GLISSER_SELECTION[] = "application/x-tessavel-selection-TP";

// ---- LIS file: 60 titles of 51 bytes (length byte, 50 characters), then the
// class year as a little-endian 32-bit integer. ----

inline constexpr int TAILLE_FICHIER_LIS = 3064;
inline constexpr int OFFSET_CLASSE_LIS = 3060;

// The record of a selection: titres_selection of the list, unused entries of
// length 0 (and zero bytes), the class year at offset 3,060.
QByteArray coder_LIS(const QStringList& titres, int classe);
// Reads a record: false (nothing given back) unless it is exactly 3,064 bytes and
// its class is 1..3. The non-empty titles come back in entry order; a length byte
// above 50 reads as 50 characters.
bool decoder_LIS(const QByteArray& octets, QStringList* titres, int* classe);
// The whole file, read then checked as decoder_LIS does.
bool lire_fichier_LIS(const QString& chemin, QStringList* titres, int* classe);
// Written whole then renamed: a failed write leaves any previous file as it was.
bool ecrire_fichier_LIS(const QString& chemin, const QStringList& titres, int classe);

// ---- Marks table ----

// The page title: "Notes des TP de la classe de seconde du semestre 1 - x.EVA"
// per semester, "... de seconde sur une période donnée  - x.EVA" over the year.
QString libelle_notes_classe(int classe, int semestre, bool par_semestre, const QString& fichier_affiche);

// One student's row: cell texts and flags. A flag is 'M' (classic style, below 10),
// 'A'..'E' (letter of the mark, colour style) or null.
struct ligne_notes_classe {
    int place = 0;  // 1..30
    QString nom;
    QString moyenne;
    QChar drapeau_moyenne;
    QStringList notes;      // NB_COLONNES_TP_NOTES texts, column k = TP k
    QList<QChar> drapeaux;  // NB_COLONNES_TP_NOTES flags
};

struct tableau_notes_classe {
    QList<ligne_notes_classe> lignes;  // the named students, in place order
    // Title over each TP column (empty where the column has no TP shown):
    // per semester, slot k when titled and not for an exam; over the year,
    // selection entry k.
    QStringList titres_colonnes;
};

// The marks of every student of class year `classe`: per semester, the graded
// slots of semester `semestre` for the TP of each titled slot k that is not for an
// exam (column k); over the year, the graded slots of both semesters of the year
// for selection entry k (column k), an exam TP of that semester left out.
// A mark 100.0 shows "ABS", -1.0 nothing, any other counts in the average and
// shows by `mode`: "100" the mark with one decimal (flag 'M' below 10), "010" its
// letter, "001" no text and its letter as flag; any other style no text.
// Several slots of one title each count, and the last one that writes shows
// ("ABS" or a mark); an ungraded slot (-1.0) leaves the cell as it was.
tableau_notes_classe remplir_notes_classe(const fichier_suivi& f, int classe, int semestre, bool par_semestre,
                                          const QStringList& selection, const QString& mode);

// The TPs that the printout heads and lists in its legend: per semester every
// titled slot of the semester (number = slot), over the year every selection entry.
struct TP_imprime {
    int numero = 0;
    QString titre;
};
QList<TP_imprime> TP_imprimes(const fichier_suivi& f, int semestre, bool par_semestre, const QStringList& selection);

// The printed table: row 0 "N°", "Elève", "Moyenne", "TP" + k in column k + 2;
// then one row of 31 cells per student (one empty row when there is none).
inline constexpr int NB_COLONNES_NOTES = 31;
QList<QStringList> lignes_impression_notes(const tableau_notes_classe& t, const QList<TP_imprime>& TP);
// "TP" + k + " = " + title.
QStringList legende_impression_notes(const QList<TP_imprime>& TP);

// ---- Print layout, in printer pixels ----

struct element_impression_notes {
    enum Sorte { Titre, NumeroPage, Cellule, Legende };
    Sorte sorte = Cellule;
    QRect rect;
    QString texte;
    bool gras = false;
    bool centre = false;  // centred across rect; else from 10 pixels after its left edge
};

struct page_impression_notes {
    int numero = 1;
    QList<element_impression_notes> elements;
};

struct mesures_impression_notes {
    QSize page;  // printable page, printer pixels
    int dpi_imprimante = 300;
    int dpi_ecran = 96;      // the form's pixels per inch
    int hauteur_texte = 40;  // one line of the legend (and of the page header texts)
};

// Every screen length s prints as round(s * printer dpi / screen ppi).
int longueur_imprimee(int s, int dpi_imprimante, int dpi_ecran);

// Pages of the printout: each begins with the title centred at y = 100 and its
// number "- n -" centred at y = page height - 90; the table starts at y = 300
// under its header row (widths 30, 160, 60 then 26 per TP column, rows 24, all
// scaled), each cell framed. A row, or a legend line, that would reach the
// number's line starts a new page, whose table starts again at y = 300 under the
// header row. The legend lines follow the table one line apart, at
// x = 2 * (dpi div ppi).
QList<page_impression_notes> disposer_impression_notes(const QString& titre, const QList<QStringList>& lignes,
                                                       const QStringList& legende, const mesures_impression_notes& m);
