#pragma once
// The sheet page's pickers and its activity-type windows, all modal and opened
// from the sheet page only: three tree pickers that append a node as a line of
// the tasks, knowledge or competence block (TForm8, TForm9, TForm10), the
// centre-of-interest picker fed by "liste_CI.rtf" (TForm38), and the windows
// that add (TForm11) and remove (TForm12) an activity type.

#include <QDialog>

#include "core/constantes_fixes.h"
#include "core/types_activites.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

// A block of the sheet a tree picker appends to.
class LignesFiche {
public:
    virtual ~LignesFiche() = default;
    // The lines as displayed.
    virtual QStringList lignes() const = 0;
    // Appends a line as one change.
    virtual void ajouter_ligne(const QString& ligne) = 0;
};

// The most lines a picker adds to.
inline constexpr int LIGNES_MAX_CHOIX = 11;

// Appends a picked text as the memo's new last line, unless the memo already
// shows 11 lines or more: then the line message, and no change. True when added.
bool ajouter_ligne_choisie(LignesFiche* memo, const QString& texte, QWidget* parent);

// The items of the centre-of-interest list from the paragraphs of its document:
// every paragraph, empty ones too, except a last empty one.
QStringList centres_interet(const QStringList& paragraphes);

// A tree picker: the fixed tree over a panel with "Ajouter". Each "Ajouter"
// appends the selected node's text, whatever its level, to the target block;
// the window stays open for more.
class ChoixArbre : public QDialog {
    Q_OBJECT
public:
    ChoixArbre(const QString& titre, QSize taille, bool fond_blanc, const QList<noeud_fixe>& noeuds);
    // Shows the window modally, appending to the memo.
    int choisir(LignesFiche* cible);

    QTreeWidget* arbre = nullptr;         // TreeView1
    QPushButton* bouton_ajouter = nullptr; // Button1

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ajouter();

    QSize taille_;
    bool premiere_fois_ = true;
    LignesFiche* cible_ = nullptr;
};

class TForm8 : public ChoixArbre {
    Q_OBJECT
public:
    TForm8();
    ~TForm8() override;
};

class TForm9 : public ChoixArbre {
    Q_OBJECT
public:
    TForm9();
    ~TForm9() override;
};

class TForm10 : public ChoixArbre {
    Q_OBJECT
public:
    TForm10();
    ~TForm10() override;
};

// The centre-of-interest picker: "Ajouter" puts the selected item in the
// sheet's box and closes.
class TForm38 : public QDialog {
    Q_OBJECT
public:
    TForm38();
    ~TForm38() override;
    // Fills the list from the document, then shows the window modally.
    int choisir(QLineEdit* cible);
    // Empties the list, then fills it from dossier_programme + "liste_CI.rtf"
    // (a missing or unreadable document leaves it empty, silently).
    void charger_liste();

    QListWidget* liste = nullptr;          // ListBox1
    QPushButton* bouton_ajouter = nullptr; // Button1

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ajouter();

    QLineEdit* cible_ = nullptr;
};

// Adds an activity type before the command items.
class TForm11 : public QDialog {
    Q_OBJECT
public:
    TForm11();
    ~TForm11() override;
    // Shows the window modally over the list of types.
    int ajouter(liste_types_activites& types);

    QLineEdit* saisie = nullptr;           // Edit1
    QPushButton* bouton_ok = nullptr;      // Button1
    QPushButton* bouton_annuler = nullptr; // Button2

private:
    void valider();

    liste_types_activites* types_ = nullptr;
};

// Removes an activity type.
class TForm12 : public QDialog {
    Q_OBJECT
public:
    TForm12();
    ~TForm12() override;
    // Lists the types, then shows the window modally over them.
    int supprimer(liste_types_activites& types);

    QListWidget* liste = nullptr;          // ListBox1
    QPushButton* bouton_ok = nullptr;      // Button1
    QPushButton* bouton_annuler = nullptr; // Button2

private:
    void valider();

    liste_types_activites* types_ = nullptr;
};

extern TForm8* Form8;
extern TForm9* Form9;
extern TForm10* Form10;
extern TForm11* Form11;
extern TForm12* Form12;
extern TForm38* Form38;
