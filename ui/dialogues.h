#pragma once
// The dialog layer: every message box, question and common dialog of the program
// goes through these functions, with French buttons. A test installs a responder
// that answers instead of the user (see Repondeur).

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace dialogues {

enum class Genre {
    Information,    // OK
    Avertissement,  // OK
    Erreur,         // OK
    Question,       // Oui / Non
    OkAnnuler,      // OK / Annuler
    OuvrirFichier,
    EnregistrerFichier,
    ChoisirDossier,
    Couleur,
    Police,
    Impression,
    Modal,          // one of the program's own windows shown modally
};

enum class Reponse { Ok, Oui, Non, Annuler };

struct Demande {
    Genre genre;
    QString texte;     // message, or the dialog's title
    QString dossier;   // proposed folder or file
    QString filtre;
    QString nom_fenetre;  // objectName of a modal window
};

// Answers given instead of the user while installed.
class Repondeur {
public:
    virtual ~Repondeur() = default;
    virtual Reponse message(const Demande& d) = 0;
    // Chosen path, or empty for a cancelled dialog.
    virtual QString chemin(const Demande& d) = 0;
    virtual std::optional<QColor> couleur(const Demande& d) = 0;
    virtual std::optional<QFont> police(const Demande& d) = 0;
    // Prepares the printer (a PDF file in tests); false = cancelled.
    virtual bool impression(const Demande& d, QPrinter& imprimante) = 0;
    // Plays the part of the user in a modal window; returns its result code.
    virtual int modal(const Demande& d, QDialog* fenetre) = 0;
};

void installer_repondeur(Repondeur* r);  // nullptr: real dialogs again
Repondeur* repondeur();

void information(const QString& texte, QWidget* parent = nullptr);
void avertissement(const QString& texte, QWidget* parent = nullptr);
void erreur(const QString& texte, QWidget* parent = nullptr);
bool question(const QString& texte, QWidget* parent = nullptr);     // true for "Oui"
bool ok_annuler(const QString& texte, QWidget* parent = nullptr);   // true for "OK"

// Common dialogs; an empty result means cancelled. Filters are Qt filters
// ("Fichiers de suivi (*.EVA *.eva)"); the program asks its own overwrite question.
QString ouvrir_fichier(const QString& titre, const QString& dossier, const QString& filtre, QWidget* parent = nullptr);
QString enregistrer_fichier(const QString& titre, const QString& propose, const QString& filtre,
                            const QString& suffixe_defaut, QWidget* parent = nullptr);
QString choisir_dossier(const QString& titre, const QString& dossier, QWidget* parent = nullptr);
std::optional<QColor> choisir_couleur(const QColor& initiale, QWidget* parent = nullptr);
std::optional<QFont> choisir_police(const QFont& initiale, QWidget* parent = nullptr);
bool choisir_imprimante(QPrinter& imprimante, QWidget* parent = nullptr);

// The folder of the user's files, where file dialogs start (never the
// program's folder): the documents folder, else the home folder.
QString dossier_utilisateur();

// Shows one of the program's windows modally and returns its result.
int executer(QDialog* fenetre);

// Called after every common dialog of the main window closes (pages repaint).
void apres_dialogue_commun(std::function<void()> action);

}  // namespace dialogues
