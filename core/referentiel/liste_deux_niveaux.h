#pragma once
// The list engine of the referential editors, without widgets: the rows of the
// competence editor (exam, code, definition), of the activity editor (code,
// definition) and of the flat competence editor, their generated codes, their
// refusals, "Défaire", "Supprimer ligne", "Tout supprimer", the colour groups,
// the loading of the template files and the files "Valider" writes.
//
// Codes are generated, never typed, and never repeat one already in the list:
// a new heading takes one more than the highest heading number of any code, a
// new leaf one more than the highest leaf number used under the heading of the
// last row (or, for tasks numbered across activities, over all tasks), and
// steps further on while a row already holds that code (a hand-edited file).
// Without deletions this is simply the next number.
//
// Rows are counted from 1, as the grid's rows below its header.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "core/variables.h"

// One row of an editor. The activity editor leaves `epreuve` empty.
struct ligne_editee {
    QString epreuve;
    QString code;
    QString definition;
};

// A file "Valider" writes: its name in the Template folder and its lines.
struct fichier_a_ecrire {
    QString nom;
    QStringList lignes;
};

// The competence list has 80 slots in the tracking record.
inline constexpr int MAX_COMPETENCES_LISTE = 80;

// Number of the heading in a code: the digits that follow its letters, before
// any "-" (C12-3 gives 12, CB2 gives 2, A0 gives 0); -1 when there are none,
// more than 18, or when something else follows them.
qint64 numero_groupe_code(const QString& code);
// Number of the leaf: the digits after the first "-" (C1-3 gives 3, T-4 gives
// 4); -1 for a heading, or when the text after "-" is not a number of at most
// 18 digits.
qint64 numero_feuille_code(const QString& code);

// Text committed to a cell: trimmed of blanks and control characters at both
// ends, every character below code 14 inside turned into a space.
QString nettoyer_texte_cellule(const QString& texte);

// Letters of the editors' combo boxes: "A" .. "Z".
QStringList lettres_alphabet();

class liste_deux_niveaux {
public:
    enum class sorte { competences, activites, plate };

    // Columns of the grid.
    static constexpr int COLONNE_EPREUVE = 0;  // competences (flat list too)
    static constexpr int COLONNE_CODE = 1;
    static constexpr int COLONNE_DEFINITION = 2;
    static constexpr int COLONNE_ACTIVITE = 0;  // activities: code
    static constexpr int COLONNE_DEF_ACTIVITE = 1;

    explicit liste_deux_niveaux(sorte s);

    sorte genre() const { return sorte_; }
    int nombre_colonnes() const { return sorte_ == sorte::activites ? 2 : 3; }

    // ---- Settings above the grid.
    QString lettre;                         // competences: "" or "A".."Z"; activities: "A".."Z"
    bool liste_simple = false;              // competences: "Liste simple" ticked (headings from 0)
    QString suffixe = QStringLiteral("A");  // activities: letter of task codes
    bool incrementer = false;               // activities: task numbers run on across activities
    QString depart() const { return depart_; }
    // Activities: first number "1" or "0"; any other text keeps the offset.
    void definir_depart(const QString& texte);
    int decalage() const { return decalage_; }

    // ---- What the buttons and settings allow (the pages enable their widgets so).
    bool ajouter_groupe_actif = true;   // "Ajouter compétence" / "Ajouter activité"
    bool ajouter_feuille_actif = true;  // "Ajouter compétence intermédiaire" / "Ajouter tâche"
    bool defaire_actif = true;
    bool tout_supprimer_actif = false;
    bool valider_actif = true;
    bool reglages_actifs = true;  // lettre, depart, suffixe

    // ---- Rows.
    const QList<ligne_editee>& lignes() const { return lignes_; }
    int nombre_lignes() const { return int(lignes_.size()); }
    // Row r (1-based); an empty row outside the list.
    ligne_editee ligne(int r) const;
    // Cell text by grid column; setting a cell outside the list does nothing.
    QString cellule(int colonne, int r) const;
    void definir_cellule(int colonne, int r, const QString& texte);
    // True when the list holds only its first row, still without a code.
    bool vide() const;

    // ---- Keys typed into a cell: the key to use (upper-cased in "Epreuve"),
    // or a null character when the cell takes no key.
    bool cellule_modifiable(int colonne, int r) const;
    QChar touche_admise(int colonne, int r, QChar touche) const;

    // ---- Commands. Each returns an error message (empty when none); a refusal
    // changes nothing.
    QString ajouter_groupe();
    QString ajouter_feuille();
    bool defaire();
    bool supprimer_ligne(int r);
    void tout_supprimer();

    // ---- Colour groups: entry k (1..10) runs over rows premier..dernier; an
    // unused entry holds -10 in both. Entry 1 starts at row 1, every heading
    // opens the next entry, and the index stops at 10.
    const tab1<groupe_competences, 10>& groupes() const { return groupes_; }

    // ---- Loading, as on a show of the editor. nullopt for an absent file.
    // Competences: liste_complete_competences.txt and liste_epreuves_paramatres.txt.
    void charger_competences(const std::optional<QStringList>& complete, const QStringList& parametres);
    // Activities: liste_complete_activites.txt, and incrementer.txt when it
    // held "true" or "false".
    void charger_activites(const std::optional<QStringList>& complete, std::optional<bool> incrementer_lu);

    // ---- The files "Valider" writes, in their order.
    QList<fichier_a_ecrire> fichiers_a_ecrire() const;

private:
    bool est_premiere_ligne_vide() const;
    int premier_numero() const;
    qint64 numero_groupe_courant() const;
    QString code_groupe(qint64 n) const;
    bool code_present(const QString& code) const;
    // code(n), or code(n + 1), ... the first that no row holds.
    QString code_libre(qint64 n, const std::function<QString(qint64)>& code) const;
    void recalculer_groupes();
    void boutons_2_3_5(bool actifs);

    sorte sorte_;
    QList<ligne_editee> lignes_;
    QString depart_ = QStringLiteral("1");
    int decalage_ = 0;
    tab1<groupe_competences, 10> groupes_;
};

// Writes the files "Valider" gives through the template module, in order. All
// texts are checked first; the first file that cannot be written stops the
// rest and is named in *erreur (French). The competence editor then deletes
// the flat-list marker, last.
bool enregistrer_liste(const liste_deux_niveaux& liste, QString* erreur = nullptr);

// Loads the editor from the Template folder, as its show does. A file that
// exists but cannot be read is reported in *erreur and counts as absent.
void charger_liste(liste_deux_niveaux& liste, QString* erreur = nullptr);
