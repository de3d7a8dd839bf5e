#pragma once
// The tracking file (.EVA): the whole tracking record written and read as one
// block, and the "Fichier" commands of the main window.

#include <QIODevice>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>

#include "core/variables.h"

// Reads a whole tracking file into the target. Accepted only when the file is
// exactly 41,283,696 bytes and fully read; otherwise the target keeps its bytes
// and *erreur receives a French message naming the file.
bool lire_fichier_suivi(const QString& chemin, fichier_suivi& cible, QString* erreur = nullptr);
// Writes the record whole (a failed write leaves the previous file intact).
bool ecrire_fichier_suivi(const QString& chemin, const fichier_suivi& f, QString* erreur = nullptr);

// The step that writes bytes into the open file; tests replace it to make a
// write fail half-way (nullptr restores the real one).
using EcritureOctets = qint64 (*)(QIODevice& sortie, const char* octets, qint64 taille);
void definir_ecriture_octets(EcritureOctets e);

// A file name without its folder and without a final ".EVA" (any case).
QString nom_sans_extension_suivi(const QString& chemin);

// Every unset threshold of a listed competence takes its default (8, 2, 12).
// False, with a French message, when the competence list cannot be read:
// the thresholds then stay as they are.
bool preparer_enregistrement(QString* erreur = nullptr);

// The commands.
void ouvrir_fichier_suivi();
void enregistrer_fichier_suivi();
void enregistrer_fichier_sous();
void tout_fermer();
// "Voulez vous enregistrer les modifications apportées au fichier ?" when the
// record was changed; Yes runs enregistrer_fichier_sous.
void demander_enregistrement();

// Connects the "Fichier" commands of the main window.
void brancher_commandes_fichier();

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
    QLabel* Label1;
};
TForm74& fenetre_attente();
