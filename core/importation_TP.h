#pragma once
// The TP import between tracking files, without its window: the TPs of the
// other file (suivi_import) by semester, the TPs of the open file with the ones
// dragged onto it, the drop and removal rules, and the copy into the open file.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/variables.h"

// Drag data format of the import page's lists (ui/liste_glisser.h).
inline constexpr char FORMAT_GLISSER_IMPORT_TP[] = "application/x-tessavel-import-tp";

// "Un TP porte déjà le même nom..."
QString message_TP_meme_nom();
// The refusal of a TP of the other file whose texts do not fit their fields.
QString message_TP_non_conforme(const QString& titre);

class etat_import_TP {
public:
    // A non-empty title of the other file and its place.
    struct titre_source {
        QString titre;
        int place;
    };
    // A TP dragged onto a semester of the open file, with where it came from.
    struct TP_ajoute {
        QString titre;
        int semestre_source;
        int place_source;
    };

    // Reads both records: per semester, the non-empty titles of the other file
    // in place order, and those of the open file with their count. The other
    // file's record is copied from at "Valider" and must outlive this state.
    void ouvrir(const fichier_suivi& source, const fichier_suivi& cible);
    // Forgets everything (the page closed).
    void fermer();

    const QList<titre_source>& titres_source(int s) const;
    // The titles of target semester t in the order "Valider" stores them:
    // the open file's own TPs keep their places and the added ones, in the
    // order they were dropped, fill the places whose title is empty.
    QStringList titres_cible(int t) const;
    int nombre_initial(int t) const;
    const QList<TP_ajoute>& ajoutes(int t) const;
    // The place (1..28) the added TP i (from 0) of target t will take, or 0.
    int place_ajout(int t, int i) const;

    // A drop on target t of the title at place j of source semester s.
    // Returns true when accepted (the title takes its place in t). Refused:
    // false, with the French message to show in *refus ("Nombre maximal de
    // TP(s) atteint !!..." for a full semester, the refusal of a TP whose texts
    // do not fit their fields, "Un TP porte déjà le même nom..." for a title
    // already there, exact comparison), or an empty text for a drop that names
    // no title of the other file.
    bool deposer(int t, int s, int j, QString* refus);

    // "Supprimer" of the item at position k (from 1) of target t: only an added
    // item can go, with its origin. True when removed.
    bool supprimer(int t, int k);

    // "Valider": copies each added TP, byte for byte (14,384 bytes), from its
    // own place of the other file into the place the list shows it at. The
    // open file's TPs never change. Returns the number of TPs copied.
    int valider(fichier_suivi& cible) const;

private:
    struct semestre_cible {
        tab1<QString, NB_TP> propres;  // the open file's own titles by place, "" = free place
        int nombre = 0;                // how many of them
        QList<TP_ajoute> ajoutes;
    };
    const fichier_suivi* source_ = nullptr;
    tab1<QList<titre_source>, NB_SEMESTRES> sources_;
    tab1<semestre_cible, NB_SEMESTRES> cibles_;
};
