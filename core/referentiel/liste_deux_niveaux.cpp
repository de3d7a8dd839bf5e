/*
 * Holds the rows of the competence, activity and flat competence editors and applies their rules.
 * These cover which cells and keys are accepted, which code a new heading or leaf row gets, and
 * which buttons are on. Rows are numbered from 1 for callers. Heading codes have no dash (C2) and
 * leaf codes have one (C2-3). recalculer_groupes rebuilds each heading's row range after every
 * change to the rows. charger_competences and charger_activites reset the state, then refill it
 * from template files. fichiers_a_ecrire builds the files, and enregistrer_liste checks that every
 * file can be encoded before any is written.
 */
#include "core/referentiel/liste_deux_niveaux.h"

#include <algorithm>

#include "core/codes_competences.h"
#include "core/referentiel/template_fichiers.h"

namespace {

// Messages returned when the last row must be completed, or given a leaf, before another row is
// added.
const QString TEXTE_SANS_DEFINITION_COMPETENCE = QStringLiteral("La compétence n'a pas de définition");
const QString TEXTE_SANS_INTERMEDIAIRE =
    QStringLiteral("La compétence doit avoir au moins une compétence intermédiaire");
const QString TEXTE_SANS_DEFINITION_ACTIVITE = QStringLiteral("L'activité n'a pas de définition");
const QString TEXTE_SANS_TACHE = QStringLiteral("L'activité doit avoir au moins une tâche");

// %1 is used twice, in the count and in the closing clause, so both show MAX_COMPETENCES_LISTE.
QString texte_trop_de_competences(bool intermediaires)
{
    return QStringLiteral("La liste ne peut pas contenir plus de %1 compétences%2 : le fichier de suivi n'en "
                          "garde que %1.")
        .arg(MAX_COMPETENCES_LISTE)
        .arg(intermediaires ? QStringLiteral(" intermédiaires") : QString());
}

// The dash is the only thing in this file that tells a leaf code from a heading code.
bool a_un_tiret(const QString& code) { return code.contains(u'-'); }

// A run of digits read as a number; -1 when it is empty, holds anything else
// or has more digits than CHIFFRES_MAX (such a code is never a generated one,
// and the generated codes are checked against the list anyway).
constexpr int CHIFFRES_MAX = 18;

// "0012" gives 12, while "1a", "" and any 19-digit run give -1. Eighteen digits stay below the
// qint64 maximum, so n cannot overflow.
qint64 nombre_entier(QStringView texte)
{
    if (texte.isEmpty() || texte.size() > CHIFFRES_MAX)
        return -1;
    qint64 n = 0;
    for (QChar ch : texte) {
        if (ch < u'0' || ch > u'9')
            return -1;
        n = n * 10 + (ch.unicode() - u'0');
    }
    return n;
}

// The item of the letter list equal to a character; nullopt when none is.
std::optional<QString> lettre_egale(const QString& code, int position, bool vide_admis)
{
    // Only an ASCII capital qualifies. At position 1, "CB2-1" gives "B", while "C2-1" gives ""
    // when vide_admis and nullopt otherwise.
    if (position < code.size()) {
        const QChar ch = code.at(position);
        if (ch >= u'A' && ch <= u'Z')
            return QString(ch);
    }
    if (vide_admis)
        return QString();
    return std::nullopt;
}

}  // namespace

// Reads the digits of the part before the dash; the position found is used as 1-based, and 0 means
// no digit. "CB12-3" gives 12; "C" and "C1x" give -1.
qint64 numero_groupe_code(const QString& code)
{
    const qsizetype tiret = code.indexOf(u'-');
    const QString tete = tiret < 0 ? code : code.left(tiret);
    const int p = position_premier_chiffre(tete);
    if (p == 0)
        return -1;
    return nombre_entier(QStringView(tete).mid(p - 1));
}

// "C2-15" gives 15; a code without a dash, or ending with it ("C2-"), gives -1.
qint64 numero_feuille_code(const QString& code)
{
    const qsizetype tiret = code.indexOf(u'-');
    if (tiret < 0)
        return -1;
    return nombre_entier(QStringView(code).mid(tiret + 1));
}

// Trims control characters and spaces at both ends, then turns inner characters below 14, such as
// tabs and line breaks, into spaces so a cell stays on one line. For example, "\tA\nB " becomes "A
// B".
QString nettoyer_texte_cellule(const QString& texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte.at(debut).unicode() <= 32)
        ++debut;
    while (fin > debut && texte.at(fin - 1).unicode() <= 32)
        --fin;
    QString t = texte.mid(debut, fin - debut);
    for (QChar& ch : t)
        if (ch.unicode() < 14)
            ch = u' ';
    return t;
}

// The 26 capitals, one item each, in order.
QStringList lettres_alphabet()
{
    QStringList l;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        l << QString(QChar(c));
    return l;
}

// ---------------------------------------------------------------------------

liste_deux_niveaux::liste_deux_niveaux(sorte s) : sorte_(s)
{
    if (s == sorte::activites)
        lettre = QStringLiteral("A");
    if (s == sorte::plate)
        tout_supprimer_actif = true;
    // The list always holds at least one row; a single row without a code stands for an empty
    // list.
    lignes_.append(ligne_editee{});
    recalculer_groupes();
}

void liste_deux_niveaux::definir_depart(const QString& texte)
{
    // Only "0" and "1" change the offset; any other text is stored but keeps the current offset.
    // "0" gives offset 1, so activities start at 0.
    depart_ = texte;
    if (texte == QLatin1String("1"))
        decalage_ = 0;
    else if (texte == QLatin1String("0"))
        decalage_ = 1;
}

ligne_editee liste_deux_niveaux::ligne(int r) const
{
    // An out-of-range row reads as an empty row instead of failing.
    if (r < 1 || r > lignes_.size())
        return {};
    return lignes_.at(r - 1);
}

QString liste_deux_niveaux::cellule(int colonne, int r) const
{
    const ligne_editee l = ligne(r);
    // Activities have two columns only; any other column reads empty.
    if (sorte_ == sorte::activites)
        return colonne == COLONNE_ACTIVITE ? l.code : (colonne == COLONNE_DEF_ACTIVITE ? l.definition : QString());
    switch (colonne) {
    case COLONNE_EPREUVE:
        return l.epreuve;
    case COLONNE_CODE:
        return l.code;
    case COLONNE_DEFINITION:
        return l.definition;
    default:
        return {};
    }
}

void liste_deux_niveaux::definir_cellule(int colonne, int r, const QString& texte)
{
    // Out-of-range rows and unknown columns are ignored.
    if (r < 1 || r > lignes_.size())
        return;
    ligne_editee& l = lignes_[r - 1];
    if (sorte_ == sorte::activites) {
        if (colonne == COLONNE_ACTIVITE)
            l.code = texte;
        else if (colonne == COLONNE_DEF_ACTIVITE)
            l.definition = texte;
        return;
    }
    if (colonne == COLONNE_EPREUVE)
        l.epreuve = texte;
    else if (colonne == COLONNE_CODE)
        l.code = texte;
    else if (colonne == COLONNE_DEFINITION)
        l.definition = texte;
}

bool liste_deux_niveaux::vide() const { return est_premiere_ligne_vide(); }

bool liste_deux_niveaux::est_premiere_ligne_vide() const
{
    // A single row with a definition but no code still counts as empty.
    return lignes_.size() == 1 && lignes_.first().code.isEmpty();
}

// ---------------------------------------------------------------- keys

bool liste_deux_niveaux::cellule_modifiable(int colonne, int r) const
{
    // No code column is ever editable, since codes are generated. Activities allow only the
    // definition, on any row. Competences lock rows without a code and allow the exam only on
    // leaves. Flat lists allow the exam and definition on any coded row.
    if (r < 1 || r > lignes_.size())
        return false;
    const QString& code = lignes_.at(r - 1).code;
    switch (sorte_) {
    case sorte::activites:
        return colonne == COLONNE_DEF_ACTIVITE;
    case sorte::competences:
        if (code.isEmpty())
            return false;
        return colonne == COLONNE_DEFINITION || (colonne == COLONNE_EPREUVE && a_un_tiret(code));
    case sorte::plate:
        if (code.isEmpty())
            return false;
        return colonne == COLONNE_DEFINITION || colonne == COLONNE_EPREUVE;
    }
    return false;
}

QChar liste_deux_niveaux::touche_admise(int colonne, int r, QChar touche) const
{
    // A null QChar refuses the key. Exam keys are upper-cased, which matches the upper-cased names
    // the exam list stores.
    if (!cellule_modifiable(colonne, r))
        return {};
    if (sorte_ != sorte::activites && colonne == COLONNE_EPREUVE)
        return touche.toUpper();
    return touche;
}

// ---------------------------------------------------------------- codes

int liste_deux_niveaux::premier_numero() const
{
    // A simple competence list starts at 0 (C0). Activities start at 1 minus the offset, so a
    // start of "0" gives A0.
    if (sorte_ == sorte::competences)
        return liste_simple ? 0 : 1;
    if (sorte_ == sorte::activites)
        return 1 - decalage_;
    return 1;
}

// The heading new leaves belong to: that of the last row's code, else of the
// nearest row above that has one, else the first number.
qint64 liste_deux_niveaux::numero_groupe_courant() const
{
    // Scans from the last row upward; rows C1, C1-1 and C2 give 2. Rows without a readable number
    // give -1 and are passed over.
    for (qsizetype i = lignes_.size() - 1; i >= 0; --i) {
        const qint64 n = numero_groupe_code(lignes_.at(i).code);
        if (n >= 0)
            return n;
    }
    return premier_numero();
}

QString liste_deux_niveaux::code_groupe(qint64 n) const
{
    // With number 3 and an empty letter this gives "A3" for activities (with lettre "A"), "C03"
    // for a flat list and "C3" for competences.
    if (sorte_ == sorte::activites)
        return lettre + QString::number(n);
    if (sorte_ == sorte::plate)
        return QStringLiteral("C") + lettre + QString::number(n).rightJustified(2, u'0');
    return QStringLiteral("C") + lettre + QString::number(n);
}

bool liste_deux_niveaux::code_present(const QString& code) const
{
    // Case ignored: the code also names a file of the template.
    return std::any_of(lignes_.begin(), lignes_.end(), [&code](const ligne_editee& l) {
        return QString::compare(l.code, code, Qt::CaseInsensitive) == 0;
    });
}

QString liste_deux_niveaux::code_libre(qint64 n, const std::function<QString(qint64)>& code) const
{
    // A hand-edited list may hold the next number already, or numbers too long
    // to be read: step on until the code is new. Each step passes one row at most.
    while (code_present(code(n)))
        ++n;
    return code(n);
}

// The second, third and fifth buttons, which come on together once the list has
// a first row and go off with "Tout supprimer": for the competence editor
// "Ajouter compétence intermédiaire", "Tout supprimer" and "Défaire"; for the
// activity editor "Ajouter tâche", "Tout supprimer" and "Valider".
void liste_deux_niveaux::boutons_2_3_5(bool actifs)
{
    ajouter_feuille_actif = actifs;
    tout_supprimer_actif = actifs;
    if (sorte_ == sorte::activites)
        valider_actif = actifs;
    else
        defaire_actif = actifs;
}

QString liste_deux_niveaux::ajouter_groupe()
{
    const bool activites = sorte_ == sorte::activites;
    const QString sans_definition = activites ? TEXTE_SANS_DEFINITION_ACTIVITE : TEXTE_SANS_DEFINITION_COMPETENCE;
    // The first heading fills the empty first row instead of appending one. A flat list gets only
    // its code, and its buttons stay as they are.
    if (est_premiere_ligne_vide()) {
        ligne_editee& l = lignes_.first();
        l.code = code_groupe(premier_numero());
        if (sorte_ == sorte::plate)
            return {};
        // The one heading of a simple list gets the fixed definition "Compétences".
        if (sorte_ == sorte::competences && liste_simple)
            l.definition = QStringLiteral("Compétences");
        ajouter_groupe_actif = false;
        boutons_2_3_5(true);
        reglages_actifs = false;
        recalculer_groupes();
        return {};
    }
    const ligne_editee& derniere = lignes_.last();
    // A competence list whose last row has no code adds nothing and returns no message.
    if (sorte_ == sorte::competences && derniere.code.isEmpty())
        return {};
    if (derniere.definition.isEmpty())
        return sans_definition;
    // Finds the highest heading number. Leaf codes give their heading's number as well, so they
    // change nothing, except in a flat list, where dashed codes are skipped.
    qint64 plus_haut = -1;
    for (const ligne_editee& l : lignes_)
        if (sorte_ != sorte::plate || !a_un_tiret(l.code))
            plus_haut = std::max(plus_haut, numero_groupe_code(l.code));
    const auto code = [this](qint64 n) { return code_groupe(n); };
    if (sorte_ == sorte::plate) {
        // Every row before the new one will be a line of the list.
        if (lignes_.size() >= MAX_COMPETENCES_LISTE)
            return texte_trop_de_competences(false);
        // Rows C01 and C02 give plus_haut 2, so the next code is C03 unless that code is already
        // taken.
        lignes_.append({QString(), code_libre(std::max<qint64>(plus_haut, 0) + 1, code), QString()});
        return {};
    }
    // A new heading needs the current one to have at least one leaf, so the last row must be a
    // leaf.
    if (!a_un_tiret(derniere.code))
        return activites ? TEXTE_SANS_TACHE : TEXTE_SANS_INTERMEDIAIRE;
    boutons_2_3_5(true);
    // -1 means no row had a readable heading number, so numbering restarts at the first number.
    const qint64 n = plus_haut >= 0 ? plus_haut + 1 : premier_numero();
    lignes_.append({QString(), code_libre(n, code), QString()});
    recalculer_groupes();
    return {};
}

QString liste_deux_niveaux::ajouter_feuille()
{
    // A flat list has no leaves.
    if (sorte_ == sorte::plate)
        return {};
    const bool activites = sorte_ == sorte::activites;
    const ligne_editee& derniere = lignes_.last();
    // An empty list gets no leaf: a heading must come first.
    if (derniere.code.isEmpty())
        return {};
    if (derniere.definition.isEmpty())
        return activites ? TEXTE_SANS_DEFINITION_ACTIVITE : TEXTE_SANS_DEFINITION_COMPETENCE;
    QString code;
    // With incrementer on, task numbers run on across every heading: after leaves numbered up to 4
    // anywhere in the list, the next code is suffixe + "-5".
    if (activites && incrementer) {
        qint64 plus_haut = 0;
        for (const ligne_editee& l : lignes_)
            if (a_un_tiret(l.code))
                plus_haut = std::max(plus_haut, numero_feuille_code(l.code));
        code = code_libre(plus_haut + 1, [this](qint64 m) { return suffixe + QStringLiteral("-") + QString::number(m); });
    } else {
        if (!activites) {
            // Leaves are capped at MAX_COMPETENCES_LISTE, because only leaves go into the leaf
            // list and the exam list.
            int feuilles = 0;
            for (const ligne_editee& l : lignes_)
                feuilles += a_un_tiret(l.code) ? 1 : 0;
            if (feuilles >= MAX_COMPETENCES_LISTE)
                return texte_trop_de_competences(true);
        }
        // Otherwise numbering restarts under each heading. Under heading 2, with leaves 2-1 and
        // 2-2, the next is C<lettre>2-3 for competences or suffixe + "2-3" for activities.
        const qint64 groupe = numero_groupe_courant();
        qint64 plus_haut = 0;
        for (const ligne_editee& l : lignes_)
            if (a_un_tiret(l.code) && numero_groupe_code(l.code) == groupe)
                plus_haut = std::max(plus_haut, numero_feuille_code(l.code));
        const QString tete = (activites ? suffixe : QStringLiteral("C") + lettre) + QString::number(groupe) + u'-';
        code = code_libre(plus_haut + 1, [&tete](qint64 m) { return tete + QString::number(m); });
    }
    lignes_.append({QString(), code, QString()});
    // After a leaf, a heading may be added again, except in a simple competence list, which keeps
    // its single heading C0.
    ajouter_groupe_actif = !(sorte_ == sorte::competences && liste_simple);
    recalculer_groupes();
    return {};
}

bool liste_deux_niveaux::defaire()
{
    // The last remaining row is never removed, and the button flags are left unchanged.
    if (lignes_.size() <= 1)
        return false;
    lignes_.removeLast();
    recalculer_groupes();
    return true;
}

bool liste_deux_niveaux::supprimer_ligne(int r)
{
    // Removing the only row is refused, so the list keeps at least one row.
    if (lignes_.size() <= 1 || r < 1 || r > lignes_.size())
        return false;
    lignes_.removeAt(r - 1);
    recalculer_groupes();
    return true;
}

void liste_deux_niveaux::tout_supprimer()
{
    // The list goes back to one empty row. For headed lists the starting buttons and the settings
    // come back, and the simple-list choice is reopened.
    lignes_.clear();
    lignes_.append(ligne_editee{});
    if (sorte_ != sorte::plate) {
        ajouter_groupe_actif = true;
        boutons_2_3_5(false);
        reglages_actifs = true;
        if (sorte_ == sorte::competences)
            liste_simple = false;
    }
    recalculer_groupes();
}

// ---------------------------------------------------------------- groups

void liste_deux_niveaux::recalculer_groupes()
{
    // -10 marks an unused group slot; flat and empty lists keep every slot unused.
    for (groupe_competences& g : groupes_)
        g = {-10, -10};
    if (sorte_ == sorte::plate || est_premiere_ligne_vide())
        return;
    // Row 1 opens group 1, and each later row without a dash closes the current group and opens
    // the next. C1, C1-1, C1-2, C2, C2-1 give group 1 as rows 1..3 and group 2 as rows 4..5.
    int k = 1;
    groupes_[1].premier = 1;
    const int n = int(lignes_.size());
    for (int r = 2; r <= n; ++r) {
        if (!a_un_tiret(lignes_.at(r - 1).code)) {
            groupes_[k].dernier = r - 1;
            // Groups are capped at slot 10; each later heading restarts slot 10.
            k = std::min(k + 1, 10);
            groupes_[k].premier = r;
        }
    }
    groupes_[k].dernier = n;
}

// ---------------------------------------------------------------- loading

void liste_deux_niveaux::charger_competences(const std::optional<QStringList>& complete, const QStringList& parametres)
{
    // Resets first to the empty-list state, so a missing or empty file leaves a fresh list with
    // its starting buttons.
    lignes_.clear();
    lignes_.append(ligne_editee{});
    ajouter_groupe_actif = true;
    if (sorte_ == sorte::competences) {
        ajouter_feuille_actif = false;
        tout_supprimer_actif = false;
        defaire_actif = false;
    }
    reglages_actifs = true;
    if (!complete || complete->isEmpty()) {
        recalculer_groupes();
        return;
    }
    // Every file line becomes a row, blank ones included (an empty code), so the rows keep the
    // file's positions.
    lignes_.clear();
    int k = 0;
    for (const QString& texte : *complete) {
        ligne_editee l;
        l.code = code_ligne(texte);
        l.definition = texte_apres_code(texte);
        // k advances only on rows that carry an exam, leaves or every row of a flat list. This is
        // the same order fichiers_a_ecrire writes the exam list in.
        if (sorte_ == sorte::plate || a_un_tiret(l.code))
            l.epreuve = epreuve_de_competence(parametres, ++k);
        lignes_.append(l);
    }
    const QString premier = lignes_.first().code;
    // The letter is the second character of the first code: "CB1" gives "B", "C1" gives "". With
    // vide_admis true the optional always holds a value.
    lettre = *lettre_egale(premier, 1, true);
    if (sorte_ == sorte::competences) {
        liste_simple = reglages_ligne_1(premier).code_court;
        reglages_actifs = false;
        ajouter_feuille_actif = true;
        tout_supprimer_actif = true;
        valider_actif = true;
        defaire_actif = true;
        // A simple list has its one heading C0, reopened or not: a heading C1
        // would give codes C1-m, shown short as C1, C2 ... like the C0-m, and
        // numbered as some of them (C1-1 and C0-11 both 11), so task rows would
        // point at the wrong competence.
        ajouter_groupe_actif = !liste_simple;
    }
    recalculer_groupes();
}

void liste_deux_niveaux::charger_activites(const std::optional<QStringList>& complete,
                                           std::optional<bool> incrementer_lu)
{
    lignes_.clear();
    lignes_.append(ligne_editee{});
    ajouter_groupe_actif = true;
    reglages_actifs = true;
    boutons_2_3_5(false);
    if (complete && !complete->isEmpty()) {
        lignes_.clear();
        for (const QString& texte : *complete)
            lignes_.append({QString(), code_ligne(texte), texte_apres_code(texte)});
        tout_supprimer_actif = true;
        const QString premier = lignes_.first().code;
        // The letter is the first character of the first code ("B1" gives "B"); a code not
        // starting with a capital keeps the current letter.
        if (const std::optional<QString> l = lettre_egale(premier, 0, false))
            lettre = *l;
        // A second character of "0" or "1" sets the start: "A0" gives start "0", applied by
        // definir_depart below.
        if (premier.size() >= 2 && (premier.at(1) == u'0' || premier.at(1) == u'1'))
            depart_ = QString(premier.at(1));
        // The task suffix comes from the first character of the second row's code, for example "T"
        // from "T1-1".
        if (lignes_.size() >= 2)
            if (const std::optional<QString> s = lettre_egale(lignes_.at(1).code, 0, false))
                suffixe = *s;
        reglages_actifs = false;
        ajouter_feuille_actif = true;
        defaire_actif = true;
        valider_actif = true;
        definir_depart(depart_);
    }
    // incrementer changes only when a value was read; otherwise it keeps its current setting.
    if (incrementer_lu)
        incrementer = *incrementer_lu;
    recalculer_groupes();
}

// ---------------------------------------------------------------- saving

QList<fichier_a_ecrire> liste_deux_niveaux::fichiers_a_ecrire() const
{
    QStringList complete;
    QStringList feuilles_liste;
    QStringList epreuves;
    if (sorte_ == sorte::plate) {
        // Rows without a code after the last coded one (the empty row of a new
        // list) are not written; one between coded rows (an empty line of the
        // file read) keeps its place, so the competences after it keep theirs.
        qsizetype fin = lignes_.size();
        // Trailing rows without a code are dropped; blank rows between coded ones are kept.
        while (fin > 0 && lignes_.at(fin - 1).code.isEmpty())
            --fin;
        // The complete file starts with the heading line "Compétences"; the leaf file holds the
        // same rows without it.
        complete << QStringLiteral("Compétences");
        for (qsizetype i = 0; i < fin; ++i) {
            const ligne_editee& l = lignes_.at(i);
            complete << ligne_liste(l.code, l.definition);
            feuilles_liste << ligne_liste(l.code, l.definition);
            epreuves << l.epreuve;
        }
        return {{FICHIER_LISTE_COMPLETE_COMPETENCES, complete},
                {FICHIER_LISTE_COMPETENCES, feuilles_liste},
                {FICHIER_EPREUVES_PARAMETRES, epreuves},
                {FICHIER_LISTE_COMPETENCES_SIMPLE, {QStringLiteral("liste simple")}}};
    }
    // The complete file takes every row, while the leaf list and exam list take only dashed rows,
    // so the k-th exam lines up with the k-th leaf.
    for (const ligne_editee& l : lignes_) {
        complete << ligne_liste(l.code, l.definition);
        if (a_un_tiret(l.code)) {
            feuilles_liste << ligne_liste(l.code, l.definition);
            epreuves << l.epreuve;
        }
    }
    if (sorte_ == sorte::activites)
        return {{FICHIER_LISTE_COMPLETE_ACTIVITES, complete},
                {FICHIER_LISTE_ACTIVITES, feuilles_liste},
                {FICHIER_INCREMENTER, {incrementer ? QStringLiteral("true") : QStringLiteral("false")}}};
    return {{FICHIER_LISTE_COMPLETE_COMPETENCES, complete},
            {FICHIER_LISTE_COMPETENCES, feuilles_liste},
            {FICHIER_EPREUVES_PARAMETRES, epreuves}};
}

bool enregistrer_liste(const liste_deux_niveaux& liste, QString* erreur)
{
    const QList<fichier_a_ecrire> fichiers = liste.fichiers_a_ecrire();
    // Every file is checked before any is written, so a character the encoding refuses leaves all
    // files untouched.
    for (const fichier_a_ecrire& f : fichiers) {
        QString refuse;
        if (!encoder_lignes(f.lignes, &refuse)) {
            if (erreur)
                *erreur = QStringLiteral("Le fichier %1 n'a pas été enregistré. %2")
                              .arg(f.nom, message_caractere_refuse(refuse));
            return false;
        }
    }
    for (const fichier_a_ecrire& f : fichiers) {
        QString message;
        // The simple-list marker has its own writer. A failed write stops here and leaves the
        // files already written in place.
        const bool ecrit = f.nom == FICHIER_LISTE_COMPETENCES_SIMPLE
            ? ecrire_marqueur_liste_simple(&message)
            : ecrire_fichier_template(f.nom, f.lignes, &message);
        if (!ecrit) {
            if (erreur)
                *erreur = message;
            return false;
        }
    }
    // Saving a two-level competence list removes the marker that a flat-list save writes;
    // activities leave it as it is.
    if (liste.genre() == liste_deux_niveaux::sorte::competences)
        return supprimer_marqueur_liste_simple(erreur);
    return true;
}

void charger_liste(liste_deux_niveaux& liste, QString* erreur)
{
    QString message;
    // A read error does not stop the loading; only the first error message is kept.
    auto lire = [&message](const QString& nom) {
        QString e;
        std::optional<QStringList> l = lire_fichier_template(nom, &e);
        if (!e.isEmpty() && message.isEmpty())
            message = e;
        return l;
    };
    switch (liste.genre()) {
    case liste_deux_niveaux::sorte::competences:
        // A missing exam file loads as an empty exam list.
        liste.charger_competences(lire(FICHIER_LISTE_COMPLETE_COMPETENCES),
                                  lire(FICHIER_EPREUVES_PARAMETRES).value_or(QStringList()));
        break;
    case liste_deux_niveaux::sorte::activites:
        liste.charger_activites(lire(FICHIER_LISTE_COMPLETE_ACTIVITES), lire_incrementer());
        break;
    case liste_deux_niveaux::sorte::plate:
        // The flat editor reads the leaf file, whose lines have no "Compétences" heading line.
        liste.charger_competences(lire(FICHIER_LISTE_COMPETENCES),
                                  lire(FICHIER_EPREUVES_PARAMETRES).value_or(QStringList()));
        break;
    }
    if (erreur)
        *erreur = message;
}
