#pragma once
// The work sheet written into a new word-processor document made from the
// template shipped beside the program, then opened in the desktop's application.

#include <QList>
#include <QString>

#include "core/remplissage_fiche_word.h"

class QWidget;
class document_word;

extern const QString MODELE_FICHE;  // "Modele_fiche.fodt", in the program's folder

// Plays the writes on table 1 of the document (throws erreur_automation).
void remplir_fiche_word(document_word& document, const QList<ecriture_cellule>& ecritures);

// The page copied into fiche_courante, then the template opened, filled and
// handed to the desktop. Any failure shows "Le programme n'a pas pu ouvrir Word"
// and nothing is written or opened, except when the document was written and
// no application could open it: the message then says where it was written,
// when the desktop reports it (possibly after this returns) and `parent` is
// still there. The paths written.
QStringList exporter_fiche_Word(QWidget* parent = nullptr);
