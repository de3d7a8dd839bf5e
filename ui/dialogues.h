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

class QAbstractProxyModel;
class QDialog;
class QObject;
class QPrinter;
class QWidget;

namespace dialogues {

enum class Genre {
    Information,    // OK
    Avertissement,  // OK
    Erreur,         // OK
    Question,       // Oui / Non
    AvertissementQuestion,  // Oui / Non with the warning sign: an answer that loses data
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
    // The folder a file or folder dialog starts in (absolute); for a save
    // dialog, the file it proposes, as a path in that folder.
    QString dossier;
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

// How many message boxes and questions were shown since the program started:
// a refusal whose reason was already given says nothing more.
int messages_montres();

void information(const QString& texte, QWidget* parent = nullptr);
void avertissement(const QString& texte, QWidget* parent = nullptr);
void erreur(const QString& texte, QWidget* parent = nullptr);
bool question(const QString& texte, QWidget* parent = nullptr);     // true for "Oui"
// A question whose "Oui" loses data, shown with the warning sign; true for "Oui".
bool avertissement_question(const QString& texte, QWidget* parent = nullptr);
bool ok_annuler(const QString& texte, QWidget* parent = nullptr);   // true for "OK"

// Common dialogs; an empty result means cancelled. Filters are Qt filters
// ("Fichiers de suivi (*.EVA *.eva)"); the program asks its own overwrite question.
// A dialog starts in the folder it is given; with none (or a bare file name
// proposed for a save) it starts in dossier_par_defaut(), never in the last
// folder some other dialog visited nor in the program's folder.
QString ouvrir_fichier(const QString& titre, const QString& dossier, const QString& filtre, QWidget* parent = nullptr);
QString enregistrer_fichier(const QString& titre, const QString& propose, const QString& filtre,
                            const QString& suffixe_defaut, QWidget* parent = nullptr);
QString choisir_dossier(const QString& titre, const QString& dossier, QWidget* parent = nullptr);
std::optional<QColor> choisir_couleur(const QColor& initiale, QWidget* parent = nullptr);
std::optional<QFont> choisir_police(const QFont& initiale, QWidget* parent = nullptr);
bool choisir_imprimante(QPrinter& imprimante, QWidget* parent = nullptr);

// The folder of the user's files: the one the installed source names (the
// program names the folder of its last tracking file), else the user's
// documents folder, else the home folder.
using SourceDossier = QString (*)();
void definir_dossier_par_defaut(SourceDossier source);
QString dossier_par_defaut();

// The file list of the program's file dialogs, over Qt's file system model:
// its "Type" column and its dates are French whatever the system's language
// ("Dossier", "Fichier EVA", dates as in France). The dialogs use Qt's own
// widgets, so they look the same everywhere.
QAbstractProxyModel* creer_modele_fichiers(QObject* parent);

// The folder where file dialogs start when a page gives none: the same as
// dossier_par_defaut(), never the program's folder.
QString dossier_utilisateur();

// Shows one of the program's windows modally and returns its result.
int executer(QDialog* fenetre);

// Called after every common dialog of the main window closes (pages repaint).
void apres_dialogue_commun(std::function<void()> action);

}  // namespace dialogues
