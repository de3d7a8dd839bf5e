#pragma once
// The "Fichier" commands of the main window on the tracking file (.EVA), their
// notifications to the pages, and the please-wait window.

#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>

#include "core/fichier_suivi.h"
#include "core/variables.h"

// The commands.
void ouvrir_fichier_suivi();
void enregistrer_fichier_suivi();
void enregistrer_fichier_sous();
void tout_fermer();
// Lets the visible page commit what is being typed (avant_enregistrement),
// then tells whether the record holds changes not saved. Every command that
// asks whether to save asks this first.
bool modifications_a_enregistrer();
// "Voulez vous enregistrer les modifications apportées au fichier ?" when the
// record was changed; Yes runs enregistrer_fichier_sous.
void demander_enregistrement();

// Connects the "Fichier" commands of the main window.
void brancher_commandes_fichier();

// The folder of the user's files: that of the open tracking file, else that of
// the last tracking file opened, saved or imported during this run, else the
// user's documents folder. File dialogs start there.
QString dossier_fichiers_utilisateur();
// Remembers a tracking file the teacher used (opened, saved or read for an
// import); an empty path forgets it.
void noter_fichier_suivi_utilise(const QString& chemin);

// The file dialogs' filter of tracking files.
extern const QString FILTRE_EVA;

// Last I/O result of a save under a chosen name (0 = success).
extern int resultat_es;

// Notifications for the pages that depend on the open file.
class NotificationsSuivi : public QObject {
    Q_OBJECT
signals:
    // Before the record is prepared and written: pages commit what is being typed.
    void avant_enregistrement();
    // A tracking file was opened, or everything was closed.
    void fichier_ouvert();
    void tout_ferme();
};
NotificationsSuivi& notifications_suivi();

// The please-wait window shown while a tracking file is read or written.
class TForm74 : public QWidget {
    Q_OBJECT
public:
    TForm74();
    void montrer(const QString& titre, const QString& texte);
    QLabel* libelle;
};
TForm74& fenetre_attente();
