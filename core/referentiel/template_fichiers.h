#pragma once
// The Template folder beside the program: every path into it and every file
// format of it. Readers and writers of the referential go through here and
// never build a template path or touch a template file themselves.
//
// Files are text, one item per line. They are written whole (QSaveFile) in
// Windows-1252 with CR LF after every line; they are read whole, accepting
// CR LF, LF or CR, and UTF-8 when the file is UTF-8 (a byte-order mark, or
// valid UTF-8 holding non-ASCII bytes), Windows-1252 otherwise. Nothing is
// trimmed. An absent file means that part of the referential was not entered.

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// ---------------------------------------------------------------------------
// File names of the folder.

inline constexpr QLatin1String FICHIER_LISTE_COMPETENCES("liste_competences.txt");
inline constexpr QLatin1String FICHIER_LISTE_COMPLETE_COMPETENCES("liste_complete_competences.txt");
inline constexpr QLatin1String FICHIER_LISTE_COMPETENCES_SIMPLE("liste_competences_simple.txt");
inline constexpr QLatin1String FICHIER_EPREUVES_PARAMETRES("liste_epreuves_paramatres.txt");
inline constexpr QLatin1String FICHIER_LISTE_ACTIVITES("liste_activites.txt");
inline constexpr QLatin1String FICHIER_LISTE_COMPLETE_ACTIVITES("liste_complete_activites.txt");
inline constexpr QLatin1String FICHIER_INCREMENTER("incrementer.txt");
inline constexpr QLatin1String FICHIER_TABLEAU_CROISE("tableau_croise.txt");
inline constexpr QLatin1String FICHIER_LISTE_EPREUVES("liste_epreuves.txt");
inline constexpr QLatin1String FICHIER_NOTATION("notation.txt");
inline constexpr QLatin1String FICHIER_TITRE("titre.txt");
inline constexpr QLatin1String FICHIER_TAILLE_TITRE("taille_titre.txt");
inline constexpr QLatin1String DOSSIER_RESULTATS_ATTENDUS("Resultats_attendus");

// Colours of the five mark bands (20-16 down to 4-0, $00BBGGRR) when
// notation.txt gives none: green down to red.
inline constexpr std::array<std::uint32_t, 5> COULEURS_TRANCHES_DEFAUT = {0x00B000, 0x40E080, 0x00D7FF, 0x0080FF,
                                                                         0x0000E0};

// ---------------------------------------------------------------------------
// Paths.

QString dossier_template();                        // dossier_programme + "Template/"
QString chemin_template(const QString& nom);       // a file of the folder
QString dossier_resultats_attendus();              // ".../Template/Resultats_attendus/"
bool fichier_template_existe(const QString& nom);

// A text from the template or a record used as a file name (competence code,
// exam abbreviation) must be a plain name: not empty, no "/", "\", "..",
// no control character.
bool nom_fichier_simple(const QString& nom);
QString message_nom_refuse(const QString& nom);

// Path of an exam file (partie 1..4 gives abbreviation + "-E1.txt" .. "-E4.txt")
// and of the expected results of a competence (code + ".txt"). False with a
// French message when the name is refused; then nothing may be touched.
bool chemin_epreuve(const QString& epreuve, int partie, QString* chemin, QString* erreur = nullptr);
bool chemin_resultats_attendus(const QString& code, QString* chemin, QString* erreur = nullptr);

// ---------------------------------------------------------------------------
// Lines.

// Bytes of a file as its list of lines, and the bytes a list of lines is
// written as (nullopt, with the refused character, when Windows-1252 cannot
// hold a character or a line holds a line break).
QStringList decoder_lignes(const QByteArray& octets);
std::optional<QByteArray> encoder_lignes(const QStringList& lignes, QString* refuse = nullptr);

// A character that breaks a line: CR, LF, a Unicode line or paragraph separator.
bool saut_de_ligne(QChar c);

// A stored line shown as one line: each line break it holds (a CR or LF byte
// from a file made elsewhere, a Unicode line or paragraph separator) reads as
// a space, so no line of a box moves and none is lost when it is stored again.
QString ligne_seule(const QString& ligne);

// What a one-line field or a grid cell takes of a text that comes in (a
// paste, a drop, an input method): the line breaks that end it are dropped,
// every other one (CR LF, LF, CR, a Unicode separator) is one space, and so is
// every other control character (a tab).
QString texte_sur_une_ligne(const QString& texte);

// The lines of a multi-line text box and back ("" has no line; a final line
// break adds none). Each line is one line of the box (ligne_seule).
QStringList lignes_de_texte(const QString& texte);
QString texte_des_lignes(const QStringList& lignes);

// Reads a whole file. nullopt when it does not exist, or (with a French
// message in *erreur) when it cannot be read.
std::optional<QStringList> lire_lignes(const QString& chemin, QString* erreur = nullptr);
// Writes a whole file through QSaveFile. On failure the previous file is left
// as it was and *erreur says why, in French.
bool ecrire_lignes(const QString& chemin, const QStringList& lignes, QString* erreur = nullptr);
// Deletes a file; an absent file is fine.
bool supprimer_fichier(const QString& chemin, QString* erreur = nullptr);

// Shortcuts for a file of the folder itself.
std::optional<QStringList> lire_fichier_template(const QString& nom, QString* erreur = nullptr);
bool ecrire_fichier_template(const QString& nom, const QStringList& lignes, QString* erreur = nullptr);

// ---------------------------------------------------------------------------
// List lines: a code, one space, a definition. A code holding "-" is a leaf
// (intermediate competence, task), otherwise a group heading.

QString ligne_liste(const QString& code, const QString& definition);  // always code + " " + definition
bool est_feuille(const QString& ligne);
QStringList feuilles(const QStringList& lignes);

// ---------------------------------------------------------------------------
// Competences.

// liste_competences.txt, at most 80 lines: the record has 80 competence
// slots. A longer list gives its first 80 lines and, when messages is given,
// one French message.
std::optional<QStringList> lire_liste_competences(QStringList* messages = nullptr, QString* erreur = nullptr);
std::optional<QStringList> lire_liste_complete_competences(QString* erreur = nullptr);
bool ecrire_liste_competences(const QStringList& lignes, QString* erreur = nullptr);
bool ecrire_liste_complete_competences(const QStringList& lignes, QString* erreur = nullptr);

// Settings carried by line 1 of liste_competences.txt: the text before its
// first digit, and whether that digit is '0' (list numbered from heading 0).
struct reglages_competences {
    QString prefixe;
    bool code_court = false;
};
reglages_competences reglages_ligne_1(const QString& ligne_1);

// liste_epreuves_paramatres.txt: line i is the exam of competence i.
std::optional<QStringList> lire_epreuves_parametres(QString* erreur = nullptr);
bool ecrire_epreuves_parametres(const QStringList& lignes, QString* erreur = nullptr);
// The exam of competence line i (1-based); empty when the file is shorter.
QString epreuve_de_competence(const QStringList& parametres, int i);

// liste_competences_simple.txt: the marker of a flat list.
bool liste_simple_existe();
// calculer_groupes_competences over the loaded list (memo_competences), flat
// when the marker exists.
bool calculer_groupes_competences(QString* erreur = nullptr);
bool ecrire_marqueur_liste_simple(QString* erreur = nullptr);
bool supprimer_marqueur_liste_simple(QString* erreur = nullptr);

// ---------------------------------------------------------------------------
// Activities.

std::optional<QStringList> lire_liste_activites(QString* erreur = nullptr);
std::optional<QStringList> lire_liste_complete_activites(QString* erreur = nullptr);
bool ecrire_liste_activites(const QStringList& lignes, QString* erreur = nullptr);
bool ecrire_liste_complete_activites(const QStringList& lignes, QString* erreur = nullptr);

// incrementer.txt: true or false; nullopt when absent or holding anything else.
std::optional<bool> lire_incrementer();
bool ecrire_incrementer(bool incrementer, QString* erreur = nullptr);

// ---------------------------------------------------------------------------
// Cross table: line r is competence r, character c is task c. '0' is no link,
// '1'..'9' a link with that digit.

QString cellule_depuis_caractere(QChar c);         // '0' -> "", digit -> digit, other -> "X"
QChar caractere_depuis_cellule(const QString& cellule);  // "" -> '0', "7..." -> '7', other -> '1'
// Cell of competence r and task c (1-based); a missing line or character is no link.
QString cellule_croisee(const QStringList& lignes, int r, int c);
// The grid of cells, lignes × colonnes, padded with empty cells.
QList<QStringList> decoder_tableau_croise(const QStringList& lignes, int nb_lignes, int nb_colonnes);
QStringList encoder_tableau_croise(const QList<QStringList>& cellules);
std::optional<QStringList> lire_tableau_croise(QString* erreur = nullptr);
bool ecrire_tableau_croise(const QList<QStringList>& cellules, QString* erreur = nullptr);

// ---------------------------------------------------------------------------
// Exams.

std::optional<QStringList> lire_liste_epreuves(QString* erreur = nullptr);
bool ecrire_liste_epreuves(const QStringList& epreuves, QString* erreur = nullptr);
// The exams of the "Suivi des compétences CCF" submenu: the first 10 lines.
QStringList lire_epreuves_menu(QString* erreur = nullptr);

// Line n (1-based) of liste_epreuves.txt into texte. When the file is absent
// or shorter, texte is left as it was and the result is false.
bool nom_epreuve(int n, QString& texte);

// One exam's four files: E1 definition, E2 evaluated competences (whole
// lines of the complete competence list), E3 passation, E4 title (one line).
struct definition_epreuve {
    QStringList definition;   // -E1.txt
    QStringList competences;  // -E2.txt
    QStringList passation;    // -E3.txt
    QStringList titre;        // -E4.txt
};
bool fichier_epreuve_existe(const QString& epreuve, int partie);
// nullopt when absent, or when the name is refused / the file unreadable (*erreur set).
std::optional<QStringList> lire_fichier_epreuve(const QString& epreuve, int partie, QString* erreur = nullptr);
// Every existing file of the exam; absent ones stay empty.
bool lire_epreuve(const QString& epreuve, definition_epreuve* d, QString* erreur = nullptr);
// Writes the four files in the order E4, E1, E2, E3: a text with lines replaces
// its file whole (a failed write leaves the previous file), an empty text
// deletes it. Every text is checked before anything is written; stops at the
// first failure. With `lue` (what lire_epreuve gave), a text equal to the one
// read is left alone: its file stays byte for byte as it was.
bool enregistrer_epreuve(const QString& epreuve, const definition_epreuve& d, QString* erreur = nullptr,
                         const definition_epreuve* lue = nullptr);

// ---------------------------------------------------------------------------
// Grading style, title.

// Style of the first line of notation.txt: each of characters 1, 2, 3 that is
// '1' sets "100", "010", "001" in turn (the last wins); empty when none.
QString mode_depuis_ligne(const QString& ligne_1);

struct reglages_notation {
    QString mode;
    std::array<std::uint32_t, 5> couleurs = COULEURS_TRANCHES_DEFAUT;
};
// nullopt when absent or unreadable. A colour line that is not an integer
// colour keeps its default colour and adds a French message naming the line;
// a missing colour line keeps its default silently.
std::optional<reglages_notation> lire_notation(QStringList* messages = nullptr, QString* erreur = nullptr);
bool ecrire_notation(const QString& mode, const std::array<std::uint32_t, 5>& couleurs, QString* erreur = nullptr);

// titre.txt holds the title without "Bac Pro ".
std::optional<QString> lire_titre(QString* erreur = nullptr);
QString titre_avec_bac_pro(const QString& ligne_1);  // "Bac Pro " + line, at most 255 characters
bool ecrire_titre(const QString& titre, QString* erreur = nullptr);

// taille_titre.txt: point size of the main title. nullopt when absent or not
// a size (a French message naming the file and line then).
std::optional<int> lire_taille_titre(QStringList* messages = nullptr);
bool ecrire_taille_titre(int taille, QString* erreur = nullptr);

// "Valider" of the title editor: taille_titre.txt, then titre.txt (the title's
// lines). nullopt leaves that file as it is. The title is checked before
// either file is written, and when titre.txt cannot be written
// taille_titre.txt is put back as it was: a refusal changes neither file.
bool enregistrer_titre(const std::optional<QStringList>& titre, std::optional<int> taille,
                       QString* erreur = nullptr);

// ---------------------------------------------------------------------------
// Expected results of a competence (Resultats_attendus/code.txt). The folder
// is created on the first write.

std::optional<QStringList> lire_resultats_attendus(const QString& code, QString* erreur = nullptr);
bool ecrire_resultats_attendus(const QString& code, const QStringList& lignes, QString* erreur = nullptr);

// ---------------------------------------------------------------------------
// Start-up.

struct template_demarrage {
    std::optional<int> taille_titre;  // absent: the label keeps its own size
    QStringList epreuves;             // first 10 lines of liste_epreuves.txt
    QStringList messages;             // French messages for bad files or lines
};
// Fills memo_competences, nombre_competences, prefixe_competence,
// affichage_code_court, titre_application, mode_notation and
// couleurs_tranches from the folder. A bad file or line keeps its setting's
// default and adds a message; the rest still loads.
template_demarrage charger_template_demarrage();
