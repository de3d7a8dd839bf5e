#pragma once
// The students of the three class years as the class page edits them: one name
// list per class year, each name with its check state, over the open record.
// List position k (from 0) is the student whose record is at place k + 1, and
// the places of a class are used 1..n without gap.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "core/variables.h"

struct nom_coche {
    QString nom;
    bool coche = false;

    bool operator==(const nom_coche&) const = default;
};

// School years offered: "2013-2014" up to the year that follows the school year
// of `aujourdhui` (a school year starts in September).
QStringList liste_annees_scolaires(const QDate& aujourdhui);

// Empties the date of every session and every pair of students of the rotations
// of class year c's two semesters; rotation names and TP titles stay.
void vider_binomes_classe(fichier_suivi& f, int c);

class editeur_classes {
public:
    explicit editeur_classes(fichier_suivi& f) : f_(f) {}

    // Called before each command that changes the record, except valider
    // (which ends the editing): a page that can undo keeps its copy then.
    void avant_changement(std::function<void()> rappel) { avant_changement_ = std::move(rappel); }

    // Lists filled from the record, every item checked; the opening lists are kept.
    void ouvrir();
    const QList<nom_coche>& liste(int c) const { return listes_[c - 1]; }
    int nombre(int c) const { return int(listes_[c - 1].size()); }
    bool contient(int c, const QString& nom) const;
    void cocher(int c, int k, bool coche);
    void cocher_tout(int c, bool coche);

    // Each command returns an empty text when done, or the French message that
    // refuses it (nothing changed then). An empty or blank name is no error:
    // ajouter returns an empty text and *ajoute stays false.
    QString ajouter(int c, const QString& texte, bool* ajoute = nullptr);
    // Removes the student at position k and his record (places below move up).
    void supprimer(int c, int k);
    // True when the stored student of class c named as item k has a graded TP.
    bool eleve_note(int c, int k) const;
    QString renommer(int c, int k, const QString& texte);
    // The names of another file replace the list (items unchecked).
    void remplacer_noms(int c, const QStringList& noms);
    void ordre_alphabetique(int c);
    // Checks that the checked students of class s fit into class s + 1.
    QString verifier_transfert(int s) const;
    QString transferer(int s);  // s = 1 (seconde -> première) or 2 (première -> terminale)
    void supprimer_terminale();
    // Stores the year and the lists: each name takes its own record.
    void valider(const QString& annee);
    // True when a list differs from its opening list.
    bool listes_changees() const;

private:
    void reinitialiser_semestres(int c, int k);  // resets the year's two semesters of place k
    void compacter(int c);
    void retirer_coches(int c);
    // Places 1..n of class c receive the records named by the list, in order.
    // The commands that move records by list position run it first: after a
    // name import or a rename the places no longer follow the list.
    void placer_selon_liste(int c);

    void signaler_changement() const
    {
        if (avant_changement_)
            avant_changement_();
    }

    fichier_suivi& f_;
    std::function<void()> avant_changement_;
    QList<nom_coche> listes_[NB_CLASSES];
    QStringList listes_ouverture_[NB_CLASSES];
};

// Longest name a place stores.
constexpr int LONGUEUR_NOM_ELEVE = 100;
// A name is also stored in the rotations' pairs, in 50 characters: the name
// field takes no more, so the student and the pairs hold the same name.
constexpr int LONGUEUR_NOM_SAISI = 50;
