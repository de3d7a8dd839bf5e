#pragma once
// Drives the TP editor page (TForm18) in a test, on a small Template written
// into a test folder: a new TP or an existing slot opened, a cell typed.

#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "core/tp/operations_TP.h"
#include "core/variables.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "tp/ajouter_TP.h"
#include "ui/grille_texte.h"

namespace pilote_TP {

inline const QStringList competences{"C1-1 Analyser", "C1-2 Identifier", "C2-3 Réaliser", "C3-1 Contrôler"};

// A small referential: 4 competences in 3 groups, 3 tasks of 2 activities, 2 exams.
inline void ecrire_template(const DossierTest& d)
{
    d.ecrire("Template/liste_competences.txt", lignes_template(competences));
    d.ecrire("Template/liste_complete_competences.txt",
             lignes_template({"C1 Préparer", "C1-1 Analyser", "C1-2 Identifier", "C2 Réaliser", "C2-3 Réaliser",
                              "C3 Contrôler", "C3-1 Contrôler"}));
    d.ecrire("Template/liste_activites.txt",
             lignes_template({"A1-1 Préparer le chantier", "A1-2 Installer", "A2-1 Mettre en service"}));
    d.ecrire("Template/liste_complete_activites.txt",
             lignes_template({"A1 Préparation", "A1-1 Préparer le chantier", "A1-2 Installer", "A2 Mise en service",
                              "A2-1 Mettre en service"}));
    // Competence k crossed with task j when character j is not '0'; line 4 is short.
    d.ecrire("Template/tableau_croise.txt", lignes_template({"100", "010", "110", "0"}));
    d.ecrire("Template/liste_epreuves.txt", lignes_template({"E2", "E31"}));
    d.ecrire("Template/Resultats_attendus/C2-3.txt", lignes_template({"Mesurer une tension", "Relever un courant"}));
}

// The widget that has the keyboard: the editor while a cell is edited.
inline QWidget* cible(GrilleTexte* g)
{
    return g->edition_en_cours() ? static_cast<QWidget*>(g->editeur()) : static_cast<QWidget*>(g);
}

struct Editeur {
    DossierTest dossier;
    std::unique_ptr<TForm18> page;

    Editeur()
    {
        ecrire_template(dossier);
        memo_competences = competences;
        nombre_competences = int(competences.size());
        prefixe_competence = QStringLiteral("C");
        initialiser_suivi();
        suivi_modifie = false;
        semestre_courant = 1;
        page = std::make_unique<TForm18>();
    }

    GrilleTexte* grille() const { return page->findChild<GrilleTexte*>(QStringLiteral("tableau")); }
    QPushButton* bouton(const char* nom) const { return page->findChild<QPushButton*>(QString::fromLatin1(nom)); }
    QLineEdit* titre() const { return page->findChild<QLineEdit*>(QStringLiteral("Edit2")); }
    QComboBox* combo(const char* nom) const { return page->findChild<QComboBox*>(QString::fromLatin1(nom)); }
    QListWidget* liste(const char* nom) const { return page->findChild<QListWidget*>(QString::fromLatin1(nom)); }
    enregistrement_TP& slot() const { return suivi.TP_semestre[semestre_courant][TP_edite]; }

    // "+" of the TP list: a new TP at the end of the semester.
    void nouveau()
    {
        TP_edite = ajouter_TP(semestre_courant);
        nouveau_TP = true;
        modification_TP = false;
        TP_copie = false;
        page->hide();
        page->show();
    }
    // "Voir, modifier" of the TP list on slot r.
    void ouvrir(int r)
    {
        TP_edite = r;
        nouveau_TP = false;
        modification_TP = true;
        TP_copie = false;
        copier_vers_TP_echange(semestre_courant, r);
        page->hide();
        page->show();
    }
    // A new TP titled "Câblage" with one question and its item: row 2 takes
    // points and a remark.
    void nouveau_avec_une_tache()
    {
        nouveau();
        titre()->setText(QStringLiteral("Câblage"));
        bouton("ajouter_question")->click();
        bouton("ajouter_item")->click();
    }

    QStringList colonne(int c) const
    {
        QStringList l;
        for (int r = 1; r < grille()->nombre_lignes(); ++r)
            l << grille()->cellule(c, r);
        return l;
    }

    // Types a text into cell (c, r) and leaves it with Enter.
    void saisir(int c, int r, const QString& texte)
    {
        GrilleTexte* g = grille();
        QVERIFY(g->definir_cellule_courante(c, r));
        taper(g, texte);
        QTest::keyClick(cible(g), Qt::Key_Return);
    }

    void cliquer(int c, int r)
    {
        GrilleTexte* g = grille();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->rectangle_cellule(c, r).center());
    }
};

}  // namespace pilote_TP
