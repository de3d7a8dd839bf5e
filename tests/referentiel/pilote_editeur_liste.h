#pragma once
// Drives one of the referential list editors in a test: its buttons, its grid's
// cells, typing, reading a column. A test class derives from it beside QObject
// and sets `editeur` once the window is shown.

#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include "referentiel/editeur_liste.h"
#include "referentiel/grille_liste.h"
#include "support/outils_test.h"

class PiloteEditeurListe {
protected:
    EditeurListe* editeur = nullptr;

    GrilleListe* grille() const { return editeur->grille(); }
    QPushButton* bouton(const char* nom) const { return editeur->findChild<QPushButton*>(nom); }
    void cliquer(const char* nom) const { QTest::mouseClick(bouton(nom), Qt::LeftButton); }
    void cliquer_cellule(int c, int r) const
    {
        QTest::mouseClick(grille()->viewport(), Qt::LeftButton, {}, grille()->rectangle_cellule(c, r).center());
    }
    // The widget that has the keyboard: the editor while a cell is edited.
    QWidget* clavier() const
    {
        return grille()->edition_en_cours() ? static_cast<QWidget*>(grille()->editeur())
                                            : static_cast<QWidget*>(grille());
    }
    // Types into a cell, then Enter.
    void saisir(int c, int r, const QString& texte) const
    {
        cliquer_cellule(c, r);
        taper(clavier(), texte);
        QTest::keyClick(clavier(), Qt::Key_Return);
    }
    // Adds a row with a button, then types its definition.
    void ajouter(const char* nom, const QString& definition) const
    {
        cliquer(nom);
        saisir(grille()->nombre_colonnes() - 1, grille()->nombre_lignes() - 1, definition);
    }
    QStringList colonne(int c) const
    {
        QStringList l;
        for (int r = 1; r < grille()->nombre_lignes(); ++r)
            l << grille()->cellule(c, r);
        return l;
    }
    // Closed and shown again: the files are read anew.
    void rouvrir() const
    {
        editeur->hide();
        editeur->show();
    }
};
