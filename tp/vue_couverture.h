#pragma once
// The two semester views opened from the TP list: one row per line of a list of
// the referential, its code and definition, and in "N fois" how many TPs of the
// semester cover it; rows coloured by group. Read-only; "Fermer" (or a
// window-manager close) goes back to the TP list.

#include <QList>
#include <QStringList>
#include <QWidget>

#include "core/tp/couverture_TP.h"

class GrilleTexte;
class QPushButton;

class VueCouverture : public QWidget {
    Q_OBJECT
public:
    // The grid's object name and its two text headers.
    VueCouverture(const QString& nom_grille, const QString& entete_code, const QString& entete_definition);

    void fermer();  // "Fermer"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // The list's lines (false when its file is absent) and their "N fois" texts.
    virtual bool lire_lignes(QStringList* lignes) = 0;
    virtual QStringList compter(const QStringList& lignes) = 0;

private:
    void construire_grille(const QString& nom, const QString& entete_code, const QString& entete_definition);
    void construire_panneau();
    void remplir();

    GrilleTexte* grille;
    QPushButton* bouton_fermer;  // Button1
    QList<groupe_lignes> groupes_lignes_vue_;
    bool en_sortie_ = false;
};
